/*
 * Runs the file and folder dialogs, builds a nested menu and maps files, comparing the results
 * with Win32 calls and file contents. The dialog calls block, so ui::Run pairs them with a script
 * that finds the dialog by its title and answers it.
 */
#include "tests/uikit/stage.h"
#include "uikit/file_dialogs.h"
#include "uikit/file_mapping.h"
#include "uikit/popup_menu.h"

namespace {

const file_filter kFilters[] = {{"Pictures", "*.png"}, {"Texts", "*.txt"}};

TEST(FileDialogs, CancellingGivesNothing) {
    Stage stage;
    // A filter list of length 0 must open a dialog just as the full list does.
    for (const size_t filters : {0, 2})
        ui::Run(
            [&] {
                EXPECT_THAT(open_file_dialog(&stage, "Öffnen", {kFilters, filters}, TestPath()), IsEmpty());
            },
            [] { ui::AnswerDialog("Öffnen", IDCANCEL); });
    ui::Run([&] { EXPECT_EQ(select_folder_dialog(&stage, "Folder", L"Q:\\nowhere"), L""); },
            [] { ui::AnswerDialog("Folder", IDCANCEL); });
}

TEST(FileDialogs, AcceptingGivesThePathAndTheFilter) {
    Stage stage;
    PutFile(TestPath("in/a.txt"), "");
    int32_t filter = -1;
    ui::Run(
        [&] {
            EXPECT_THAT(open_file_dialog(&stage, "Open", kFilters, TestPath("in/a.txt"), filter),
                        ElementsAre(ToWidePath(TestPath("in/a.txt"))));
        },
        [] {
            const HWND dialog = ui::WaitForWindow("Open");
            // The dialog may hold several combo boxes. The filter list is recognised by having as
            // many entries as kFilters, and the down key moves it from the first entry to the
            // second, reported as index 1.
            for (const HWND list : ui::Descendants(dialog, "ComboBox"))
                if (SendMessageW(list, CB_GETCOUNT, 0, 0) == std::ssize(kFilters))
                    SendMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
            ui::AnswerDialog("Open", IDOK);
        });
    EXPECT_EQ(filter, 1);

    std::wstring folder;
    ui::Run([&] { folder = select_folder_dialog(nullptr, "Folder", ToWidePath(TestPath())); },
            [] {
                // Only the relative name is typed, and the result must still be the full path
                // below the start folder.
                SetWindowTextW(ui::Descendants(ui::WaitForWindow("Folder"), "Edit").at(0), L"in");
                ui::AnswerDialog("Folder", IDOK);
            });
    EXPECT_EQ(folder, ToWidePath(TestPath("in")));
}

TEST(PopupMenu, NestsItemsAndGreysThemWithoutLosingTheirMark) {
    popup_menu menu;
    menu.add_item(0, popup_menu::no_parent, "Top");
    menu.add_item(1, 0, "Child");
    menu.add_item(2, 0, "Sibling");
    // An unknown parent puts the item at the top level, next to "Top". Its command ID is 4 for
    // item 3: the menu adds one to the item's number.
    menu.add_item(3, 99, "Orphan");
    const HMENU submenu = GetSubMenu(menu.handle(), 0);
    EXPECT_EQ(GetMenuItemCount(submenu), 2);
    EXPECT_EQ(GetMenuItemID(menu.handle(), 1), 4u);

    // By the same rule command 2 is item 1, the "Child" at position 0. Its check mark has to
    // outlast both changes of the grey state, and the unknown item 99 must be ignored.
    CheckMenuItem(submenu, 2, MF_CHECKED);
    menu.set_item_enabled(1, false);
    menu.set_item_enabled(99, false);
    EXPECT_EQ(GetMenuState(submenu, 0, MF_BYPOSITION), UINT{MF_CHECKED | MF_GRAYED | MF_DISABLED});
    menu.set_item_enabled(1, true);
    EXPECT_EQ(GetMenuState(submenu, 0, MF_BYPOSITION), UINT{MF_CHECKED});
}

TEST(FileMapping, ReadsWritesAndReportsFailureAsEmpty) {
    const std::wstring path = ToWidePath(TestPath("mapped"));
    EXPECT_FALSE(read_whole_file(path).is_open());
    PutFile(TestPath("mapped"), "");
    EXPECT_THAT(read_whole_file(path).bytes(), IsEmpty());

    // Asking for 3 bytes in write mode makes the empty file grow to that size. The bytes are read
    // back after unmap has ended the mapping.
    file_mapping written = read_whole_file(path, map_mode::write, 3);
    std::ranges::fill(written.bytes(), 'x');
    written.unmap();
    EXPECT_FALSE(written.is_open());
    EXPECT_THAT(read_whole_file(path).bytes(), ElementsAre('x', 'x', 'x'));
    // A read mapping can't enlarge the file, so 100 bytes of a 3-byte file fail and give an
    // unopened mapping.
    EXPECT_FALSE(read_whole_file(path, map_mode::read, 100).is_open());
}

}  // namespace
