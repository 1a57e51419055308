#include <shlobj.h>

#include "framework/system/text.h"
#include "tests/uikit/stage.h"

namespace {

// A real data object that lists the paths; the clipboard supplies it.
ComPtr<IDataObject> DataWith(const std::vector<std::string>& paths) {
    std::wstring list;
    for (const std::string& path : paths) list += Utf8ToWide(path) + L'\0';
    const HGLOBAL block = GlobalAlloc(GHND, sizeof(DROPFILES) + (list.size() + 1) * sizeof(wchar_t));
    auto* header = static_cast<DROPFILES*>(GlobalLock(block));
    *header = {.pFiles = sizeof(DROPFILES), .fWide = TRUE};
    std::ranges::copy(list, reinterpret_cast<wchar_t*>(header + 1));
    GlobalUnlock(block);
    ui::WaitFor("the clipboard", [] { return OpenClipboard(GetActiveWindow()); });
    EmptyClipboard();
    if (!paths.empty()) SetClipboardData(CF_HDROP, block);
    CloseClipboard();
    ComPtr<IDataObject> data;
    OleGetClipboard(&data);
    return data;
}

TEST(Drop, WidgetsAndTheWindowHearOfTheDragAndGetOnlyFiles) {
    Stage stage;
    IDropTarget& target = stage.native().drop_target();
    EXPECT_EQ(RegisterDragDrop(stage.Handle(), &target), DRAGDROP_E_ALREADYREGISTERED);
    widget left, right;
    left.place(stage.root(), {0, 0, 100, 100});
    right.place(stage.root(), {100, 0, 100, 100});

    std::vector<std::string> heard;
    path_list files;
    const auto watch = [&](event_object& sender, std::string name) {
        sender.listen(event_id::files_dropped, [&, name](const event_info& event) {
            const char* kinds[] = {" drop", " over", " left"};
            heard.push_back(name + kinds[event.extra.as<int>()]);
            if (event.extra == drag_kind::drop) files = *event.data.as<const path_list*>();
        });
    };
    DWORD effect = 0;
    const auto dragTo = [&](int x) {
        ui::MoveTo(stage.At(x, 50));
        target.DragOver(0, {}, &effect);
        return effect;
    };
    watch(left, "left");
    watch(right, "right");
    for (const int x : {50, 60, 150}) EXPECT_EQ(dragTo(x), DWORD{DROPEFFECT_MOVE});
    EXPECT_EQ(dragTo(300), DWORD{DROPEFFECT_NONE});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("left over", "left left", "right over", "right left"));

    watch(stage, "window");
    PutFile(TestPath("folder/é.txt"), "");
    dragTo(50);
    const auto data = DataWith({TestPath("folder"), TestPath("folder/é.txt"), TestPath("missing")});
    EXPECT_EQ(target.Drop(data.Get(), 0, {}, &effect), S_OK);
    EXPECT_THAT(files, ElementsAre(ToWidePath(TestPath("folder/é.txt"))));
    dragTo(50);
    EXPECT_THAT(heard, ElementsAre("left over", "window over", "left drop", "window drop", "left over",
                                   "window over"));
    EXPECT_EQ(target.Drop(DataWith({}).Get(), 0, {}, &effect), E_FAIL);
}

}  // namespace
