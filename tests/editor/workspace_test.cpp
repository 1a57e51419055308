// Arranging the editor's window and panels, and finding them so again through the preferences file.
#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/pictures.h"
#include "tests/support/sandbox.h"

namespace {

using enum PanelId;

class Workspace : public EditorTest {
protected:
    const std::string dataFile = DataPath("NimbrelPref.dat");

    static Preferences Load(const std::string& path) {
        Preferences preferences;
        // If the read yields nothing, value() throws, so a test cannot go on with default
        // preferences by mistake.
        EXPECT_TRUE(preferences.Unflatten(ReadWholeFile(ToWidePath(path), UINT32_MAX).value()));
        return preferences;
    }

    static void Save(const std::string& path, const Preferences& preferences) {
        const std::vector<uint8_t> bytes = preferences.Flatten();
        PutFile(path, std::string(bytes.begin(), bytes.end()));
    }

    static KRRect BoundsOf(HWND window) {
        return ui::Ask([window] { return ObjectOf<KRObject>(window)->Bounds(); });
    }

    // The main window, then the panels in the docking area; zero for a hidden one.
    std::vector<KRRect> Arrangement() const {
        std::vector<KRRect> places = {BoundsOf(Window())};
        // A hidden panel gets an empty rectangle instead of being skipped. The places in the list
        // stay fixed, and comparing two arrangements also catches a panel that was shown or
        // hidden.
        for (const PanelId id : kPanelIds)
            places.push_back(IsWindowVisible(Panel(id)) ? BoundsOf(Panel(id)) : KRRect{});
        return places;
    }
};

TEST_F(Workspace, PanelsAreDockedResizedAndHiddenAndStaySo) {
    std::vector<KRRect> initial, arranged;
    Edit([&] {
        initial = Arrangement();
        // The spot two pixels above the panel is the divider, and the drag takes it 50 pixels
        // down. The panel then ends at 411 + 255 = 666, the same bottom edge as a panel 664 high
        // that starts at 2.
        ui::Drag({Panel(Stack), 100, -2}, {Panel(Stack), 100, 48});
        EXPECT_EQ(BoundsOf(Panel(Stack)), (KRRect{2, 411, 516, 255}));

        const ui::Spot title(Panel(Browser), 200, 12), rightEdge(Window(), 1000, 400);
        ui::MoveTo(title);
        ui::Press();
        ui::MoveTo(title.Offset(8, 0));
        // Eight pixels from the press are not yet a drag, the ninth makes it one. The Editor panel
        // shows the difference, since it gives way while the dragged panel is held over its place.
        EXPECT_TRUE(IsWindowVisible(Panel(Editor))) << "too short for a drag";
        ui::MoveTo(title.Offset(9, 0));
        ui::MoveTo(rightEdge);
        EXPECT_FALSE(IsWindowVisible(Panel(Editor)));
        KeepPicture("editor_panel_drag", ui::Screenshot(Window()));
        ui::Release();
        // Both panels take the full 664 after the drop, so the Browser now stands beside the
        // Editor and not above or below it.
        EXPECT_EQ(BoundsOf(Panel(Browser)).height, 664);
        EXPECT_EQ(BoundsOf(Panel(Editor)).height, 664);

        ui::Do([&] { MoveWindow(Window(), 40, 60, 1500, 900, /*bRepaint=*/TRUE); });
        TogglePanel(Preview);
        EXPECT_EQ(BoundsOf(Panel(Stack)).height, BoundsOf(Panel(Editor)).height);
        arranged = Arrangement();
        KeepPicture("editor_rearranged", ui::Screenshot(Window()));
        // The edit is cancelled, yet the arrangement must come back after the restart: the layout
        // is stored whether or not the flare is kept.
        Cancel();
    });
    RestartHost();
    Edit([&] {
        EXPECT_EQ(Arrangement(), arranged);
        // The reset puts the panels back but leaves the main window's position alone. The size is
        // therefore restored by hand first, and the window's own rectangle is read anew before the
        // comparison.
        ui::Do([&] { ObjectOf<KRObject>(Window())->SetSize(initial[0].Size()); });
        ChooseFromMenu(MainMenu::View, "Reset Window Layout");
        initial[0] = BoundsOf(Window());
        EXPECT_EQ(Arrangement(), initial);
    });
}

TEST_F(Workspace, ADragThatLosesTheMouseChangesNothing) {
    Edit([&] {
        TogglePanel(Browser);
        const std::vector<KRRect> before = Arrangement();
        // The first spot is the divider above the panel, the second its title, so both kinds of
        // drag are broken off.
        for (const ui::Spot from : {ui::Spot(Panel(Stack), 100, -2), ui::Spot(Panel(Stack), 200, 12)}) {
            ui::MoveTo(from);
            ui::Press();
            // Fifteen pixels are past the nine that begin a drag. Without this the check that
            // something moved would prove nothing.
            ui::MoveTo(from.Offset(0, 15));
            ui::MoveTo({Window(), 1000, 600});
            EXPECT_NE(Arrangement(), before);
            // ReleaseCapture acts only for the thread that calls it, hence the detour through
            // ui::Do. The button release that follows must no longer count as a drop.
            ui::Do(ReleaseCapture);
            ui::Release();
            EXPECT_EQ(Arrangement(), before);
        }
    });
}

TEST_F(Workspace, AWindowOnNoMonitorIsCentredAndAMaximisedOneKeepsItsOtherSize) {
    // The position lies far off any usual desktop, and the size differs from the 1010 by 730 of a
    // fresh window, so both can be told apart from defaults.
    Save(dataFile, {.window = {{20000, -9000}, {1100, 750}, /*maximised=*/true}});
    Edit([&] {
        EXPECT_TRUE(IsZoomed(Window()));
        KeepPicture("editor_maximised", ui::Screenshot(Window()));
    });
    const WindowGeometry stored = Load(dataFile).window;
    EXPECT_TRUE(stored.maximised);
    // A maximised window must store the size it would return to, not the size of the screen.
    EXPECT_EQ(stored.size, (KRSize{1100, 750}));
    // On a screen of 1920 by 1080 the centred position is 410, 165, give or take the tolerance.
    EXPECT_NEAR(stored.position.x, (GetSystemMetrics(SM_CXSCREEN) - 1100) / 2, 10);
    EXPECT_NEAR(stored.position.y, (GetSystemMetrics(SM_CYSCREEN) - 750) / 2, 30);
}

TEST_F(Workspace, TheFileGoesToDocumentsUnlessTheDataFolderHasOne) {
    const std::string documentsFile = WideToUtf8(GetDocumentsPath()) + "/Korvane/Nimbrel/NimbrelPref.dat";
    ASSERT_TRUE(DeleteFileW(ToWidePath(dataFile).c_str()));
    Edit([&] { EXPECT_NEAR(BoundsOf(Window()).x, (GetSystemMetrics(SM_CXSCREEN) - 1010) / 2, 10); });
    // An empty string stands for a file that was not written: the edit must not create one in the
    // data folder by itself.
    EXPECT_EQ(FileContent(dataFile), "");
    const std::string first = FileContent(documentsFile);
    EXPECT_EQ(first.size(), 724u);

    // Fields not named here keep their defaults, so the checks below cover stored choices and
    // untouched ones alike.
    Save(dataFile, {.defaultBlendScreen = true,
                    .browserCategory = BrowserCategory::Presets,
                    .gpuDisabled = true,
                    .presetsPath = TestPath("Elsewhere")});
    Edit([] {});
    const Preferences kept = Load(dataFile);
    EXPECT_TRUE(kept.defaultBlendScreen && kept.gpuDisabled && !kept.showPreviewAnimation);
    EXPECT_EQ(kept.browserCategory, BrowserCategory::Presets);
    EXPECT_EQ(kept.window.size, (KRSize{1010, 730}));
    EXPECT_TRUE(GetFileInfo(ToWidePath(TestPath("Elsewhere/Custom Objects"))).exists);
    // Once the data folder has a file, that one alone is read and written, and the copy in the
    // documents stays the same byte for byte.
    EXPECT_EQ(FileContent(documentsFile), first);
}

}  // namespace
