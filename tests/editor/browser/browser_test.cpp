// The browser and the "Save Preset" dialog, in the real editor.
#include "editor/browser/tiles.h"
#include "editor/controls/button.h"
#include "editor/controls/scroll_bar.h"
#include "flare/default_flare.h"
#include "framework/system/files.h"
#include "framework/system/owners.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/pictures.h"

namespace {

using enum LensObjectType;
using testing::ElementsAre;

// Finds tiles by the name they show rather than by place, and compares what the browser lists with
// the files in the presets folder. The helpers need the editor open, except those for paths and
// files, which prepare the folder before Edit.
class BrowserTest : public EditorTest {
protected:
    static std::string PathOf(const std::string& relative) { return PresetsFolder() + "/" + relative; }
    static bool Exists(const std::string& relative) {
        return GetFileInfo(ToWidePath(PathOf(relative))).exists;
    }

    static void PutPreset(const std::string& relative, const FlareDocument& flare) {
        const std::vector<uint8_t> bytes = flare.Flatten();
        PutFile(PathOf(relative), std::string(bytes.begin(), bytes.end()));
    }

    HWND Browser() const { return Content(PanelId::Browser); }
    void ShowPresets() const { ui::Click({Browser(), 360, 20}); }
    void ShowCustomObjects() const { ui::Click({Browser(), 170, 58}); }

    // Folders end in a slash. Call it on the windows' thread.
    static std::string NameOn(HWND tile) {
        if (const auto* preset = ObjectOf<NBPresetObject>(tile)) return preset->Entry().name;
        const auto* folder = ObjectOf<NBFolderObject>(tile);
        // A folder tile with no folder behind it is the way up; a window that is no tile gives an
        // empty name.
        return !folder ? "" : folder->Folder() ? folder->Folder()->name + "/" : "..";
    }

    std::vector<std::string> Tiles() const {
        std::vector<std::string> names;
        for (const HWND window : WindowsOf<KRPanel>(Browser()))
            names.push_back(ui::Ask([&] { return NameOn(window); }));
        std::erase(names, "");
        return names;
    }

    HWND Tile(const std::string& name) const {
        const HWND browser = Browser();
        HWND tile = nullptr;
        // A click or a scroll may not have put the tile up yet, so the windows are listed afresh
        // on each try.
        ui::WaitFor("the tile " + name, [&] {
            for (const HWND window : ui::Descendants(browser, "KRPANEL")) {
                if (NameOn(window) == name) tile = window;
            }
            return tile != nullptr;
        });
        return tile;
    }

    // Near its top, which is in view even when the rest is not.
    ui::Spot On(const std::string& name) const { return {Tile(name), 80, 10}; }

    void WaitForThumbnail(const std::string& name) const {
        // One pixel stands for the picture: it counts as drawn once this spot is no longer opaque
        // black, so the flare must light it.
        const ui::Spot light(Tile(name), 54, 27);
        ui::WaitFor("a thumbnail", [&] { return ui::PixelAt(light) != 0xFF000000; });
    }

    void Rename(const std::string& name, std::string_view dialogTitle, std::string_view suffix) const {
        ui::Click(On(name), ui::Button::Right);
        ui::ChooseMenuItem("Rename");
        const HWND dialog = ui::WaitForWindow(dialogTitle);
        // End puts the caret behind the old name, so "Halo" and "s" make "Halos", and an empty
        // suffix keeps the name.
        ui::Key(VK_END);
        ui::Type(suffix);
        ui::Key(VK_RETURN);
        // The prompt closes even when the new name is then refused, so the caller answers that
        // message.
        ui::WaitUntilClosed(dialog);
    }

    void Delete(const std::string& name, std::string_view answer = "YES") const {
        // A tile's first button is its delete button; the question follows at once.
        ui::Click({WindowsOf<NBButton>(Tile(name)).at(0), 8, 10});
        AnswerWith("Confirm Delete", answer);
    }

    static void NewFolder(HWND dialog, std::string_view name) {
        PressButtonIn(dialog, "NEW FOLDER");
        ui::WaitForWindow("New folder name");
        ui::Type(name);
        AnswerWith("New folder name", "OK");
    }

    std::vector<LensObjectType> Types() const {
        std::vector<LensObjectType> types;
        const FlareDocument flare = WorkingFlare();
        for (const auto& object : flare.objects) types.push_back(object->type);
        return types;
    }
};

TEST_F(BrowserTest, APresetIsSavedInANewFolderThenLoadedRenamedAndDeleted) {
    StoreFlare(FlareWith({Glow, Streak}));
    Edit([&] {
        ChooseFromMenu(MainMenu::File, "Save Preset");
        const HWND dialog = ui::WaitForWindow("Save Preset");
        ui::Type("Sól");
        ui::Click({dialog, 150, 10});
        // A name that leads out of the chosen folder is refused, and the dialog stays open for
        // another try.
        NewFolder(dialog, "../Out");
        AnswerWith("Failed", "OK");
        NewFolder(dialog, "Night");
        ui::Click({dialog, 150, 30});
        KeepPicture("dialog_save_preset", ui::Screenshot(dialog));
        AnswerWith("Save Preset", "OK");
        EXPECT_TRUE(Exists("Lens Flares/Night/Sól.nbp"));

        ui::Click(On("Iris"));
        ShowPresets();
        EXPECT_THAT(Tiles(), ElementsAre("_Custom Presets/", "Night/"));
        ui::Click(On("Night/"));
        EXPECT_THAT(Tiles(), ElementsAre("..", "Sól"));
        WaitForThumbnail("Sól");
        KeepPicture("browser_preset", ui::Screenshot(Browser()));

        ui::Click(On("Sól"), ui::Button::Right);
        EXPECT_THAT(ui::MenuItems(), ElementsAre("Add to Current", "-", "Rename"));
        ui::ChooseMenuItem("Add to Current");
        EXPECT_THAT(Types(), ElementsAre(Glow, Streak, Iris, Glow, Streak));
        // A double click replaces the whole flare, where the menu item appended to it.
        ui::DoubleClick(On("Sól"));
        EXPECT_THAT(Types(), ElementsAre(Glow, Streak));
        // The Iris, the addition and the replacement; saving the preset is no step.
        EXPECT_EQ(UndoCount(), 3);

        Rename("Sól", "Preset name", " 2");
        EXPECT_TRUE(Exists("Lens Flares/Night/Sól 2.nbp"));
        Delete("Sól 2", "NO");
        Delete("Sól 2");
        EXPECT_THAT(Tiles(), ElementsAre(".."));

        ui::Click(WindowsOf<NBFolderButton>(Browser()).at(0));
        // The custom presets folder has no delete button.
        EXPECT_THAT(WindowsOf<NBButton>(Tile("_Custom Presets/")), testing::IsEmpty());
        KeepPicture("browser_folders", ui::Screenshot(Browser()));
        Delete("Night/");
        EXPECT_THAT(Tiles(), ElementsAre("_Custom Presets/"));
        EXPECT_FALSE(Exists("Lens Flares/Night"));
    });
}

TEST_F(BrowserTest, WhatCannotBeDoneIsSaidAndChangesNothing) {
    PutPreset("Lens Flares/_Custom Presets/Sun.nbp", FlareWith({Glow}));
    PutFile(PathOf("Lens Flares/Notes/read me.txt"), "precious");
    // Shares reading only, so Windows refuses to rename or delete the preset while this handle is
    // open; it has to outlive the Edit below.
    const ScopedHandle reader(CreateFileW(ToWidePath(PathOf("Lens Flares/_Custom Presets/Sun.nbp")).c_str(),
                                          GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    Edit([&] {
        ShowPresets();
        // The folder holds a file that is no preset, so deleting it is refused.
        Delete("Notes/");
        AnswerWith("Failed", "OK");
        EXPECT_THAT(Tiles(), ElementsAre("_Custom Presets/", "Notes/"));

        ui::Click(On("_Custom Presets/"));
        // The unchanged name is turned down as invalid, while "Sunset" is valid and fails only on
        // the open file.
        Rename("Sun", "Preset name", "");
        AnswerWith("Invalid Name", "OK");
        Rename("Sun", "Preset name", "set");
        AnswerWith("Failed", "OK");
        Delete("Sun");
        AnswerWith("Failed", "OK");
        EXPECT_THAT(Tiles(), ElementsAre("..", "Sun"));
    });
}

TEST_F(BrowserTest, SavePresetWantsANameAndKeepsItsNewFoldersWhenClosed) {
    for (int i = 10; i < 24; ++i) CreateDirectories(ToWidePath(PathOf(FormatText("Lens Flares/%d", i))));
    Edit([&] {
        ShowPresets();
        ui::Click(On("_Custom Presets/"));
        ChooseFromMenu(MainMenu::File, "Save Preset");
        const HWND dialog = ui::WaitForWindow("Save Preset");
        // No name at all, and one with a colon, which Windows does not allow in a file name.
        for (const char* name : {"", "a:b"}) {
            ui::Click({dialog, 200, 320});
            ui::Type(name);
            PressButtonIn(dialog, "OK");
            // A modal message disables its owner, so the dialog's state tells when the complaint
            // is up and when it has gone.
            ui::WaitFor("the complaint", [&] { return !IsWindowEnabled(dialog); });
            ui::Key(VK_RETURN);
            ui::WaitFor("the complaint to go", [&] { return IsWindowEnabled(dialog); });
        }

        // Seventeen rows are 39 pixels more than the list shows; the last of them must be in reach.
        NewFolder(dialog, "Drafts");
        const HWND last = WindowsOf<KRPanel>(ChildWindowFromPoint(dialog, {100, 100})).back();
        ui::Wheel({dialog, 100, 100}, -2);
        ui::WaitFor("the last row",
                    [&] { return WindowFromPoint(ui::Spot(dialog, 100, 282).onScreen) == last; });

        ui::CloseByFrame(dialog);
        ui::WaitUntilClosed(dialog);
        // Drafts was made in the folder that the browser showed when the dialog opened, and stays
        // although no preset was saved.
        EXPECT_THAT(Tiles(), ElementsAre("..", "Drafts/"));
    });
}

TEST_F(BrowserTest, ACustomObjectIsSavedAndAddedToAFlare) {
    FlareDocument flare = FlareWith({Ring});
    // A mark by which the saved object is recognised after it has been added back.
    flare.objects[0]->Value(Param::Scale).slider = 77;
    StoreFlare(flare);
    Edit([&] {
        WaitForThumbnail("Glow");
        ui::Key(VK_DOWN);
        OpenPanelMenu(PanelId::Editor);
        ui::ChooseMenuItem("Save Custom Object");
        ui::WaitForWindow("Custom object name");
        ui::Type("Halo");
        AnswerWith("Custom object name", "OK");

        ShowCustomObjects();
        Rename("Halo", "Custom object name", "s");
        EXPECT_TRUE(Exists("Custom Objects/Halos.nbp"));
        ui::Click(On("Halos"));
        EXPECT_EQ(SelectedIndex(), 1);
    });
    EXPECT_EQ(StoredFlare().objects.at(1)->Slider(Param::Scale), 77);

    Edit([&] {
        // No tab is clicked first: the browser still shows the custom objects from the Edit
        // before.
        Delete("Halos");
        EXPECT_FALSE(Exists("Custom Objects/Halos.nbp"));
    });
}

TEST_F(BrowserTest, AFolderTallerThanAnyWindowScrollsToItsEndAndIsFoundThereAgain) {
    // 300 rows of 125 pixels; a window ends at 32767.
    for (int i = 100; i < 698; ++i) PutPreset(FormatText("Lens Flares/%d.nbp", i), FlareWith({}));
    // With this one there are 599 presets, which fill 300 rows two by two: 37,500 pixels.
    PutPreset("Lens Flares/Last.nbp", FlareWith({Hoop}));
    Edit([&] {
        ShowPresets();
        // The spot stays where it is on the screen, so the lookup below finds whichever tile has
        // scrolled under it.
        const ui::Spot first(Tile("100"), 80, 40);
        ui::Wheel(first, -4);
        ui::WaitFor("the third row", [&] { return NameOn(WindowFromPoint(first.onScreen)) == "102"; });

        const HWND bar = WindowsOf<NBScrollBar>(Browser()).at(0);
        ui::Drag({bar, 8, 5}, {bar, 8, ui::ClientSize(bar).cy + 20});
        // Only tiles near the view have windows, six at most for this many presets.
        EXPECT_LE(Tiles().size(), 6u);
        ui::Click({Browser(), 100, 20});
        EXPECT_EQ(Tiles().at(0), "Glow");
        ShowPresets();
        // Nothing scrolls here: the tile has a window only if the browser came back to the end of
        // the list.
        ui::Click(Tile("Last"));
        EXPECT_THAT(Types(), ElementsAre(Hoop));
    });
}

TEST_F(BrowserTest, ADeepFolderIsLeftByItsBreadcrumb) {
    const char* path[] = {"_Custom Presets", "Anamorphic lenses of the seventies", "Blue and amber",
                          "At night"};
    std::string folder = "Lens Flares/";
    for (const char* name : path) folder.append(name) += '/';
    FlareDocument flare;
    // An empty flare would leave the thumbnail black and WaitForThumbnail waiting.
    flare.Unflatten(DefaultFlareBlob);
    PutPreset(folder + "Harbour.nbp", flare);
    Edit([&] {
        ShowPresets();
        for (const std::string name : path) {
            ui::Click(On(name + "/"));
        }
        WaitForThumbnail("Harbour");
        KeepPicture("browser_breadcrumb", ui::Screenshot(Browser()));

        const std::vector<HWND> crumbs = WindowsOf<NBFolderButton>(Browser());
        // The top folder and the four on the path would make five crumbs; a smaller number shows
        // that the outer ones were left out.
        ASSERT_LT(crumbs.size(), 1 + std::size(path));
        // The last crumb but one is the parent, "Blue and amber".
        ui::Click(crumbs.at(crumbs.size() - 2));
        // Waits until the parent is shown, as the folder left before has a ".." tile too.
        Tile("At night/");
        ui::Click(On(".."));
        EXPECT_THAT(Tiles(), ElementsAre("..", "Blue and amber/"));
    });
}

}  // namespace
