// The preferences window, in the real editor.
#include <shlobj.h>

#include "editor/browser/browser_window.h"
#include "editor/controls/check_box.h"
#include "editor/dialogs/preferences_window.h"
#include "editor/panels/preview_window.h"
#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "plugin/common/globals.h"
#include "tests/editor/editor_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/pictures.h"

namespace {

// From the top.
enum class Box {
    // The values are positions among the dialog's check boxes, so they must follow the order in
    // which the window creates them.
    ResetWindows,
    ShowAnimation,
    DefaultScreen,
    HostPicker,
    CheckGpu,
    DisableGpu,
    // Exists only after a crash in rendering. As it comes last, the other positions hold with or
    // without it.
    ReinitializeGpu
};

class PreferencesWindowTest : public EditorTest {
protected:
    HWND Open() const {
        ChooseFromMenu(MainMenu::File, "Preferences");
        return ui::WaitForWindow("Preferences");
    }

    // Clicks flip whatever is set, so calling this twice with the same boxes and OK restores the
    // options.
    void Toggle(std::initializer_list<Box> boxes, std::string_view button = "OK") const {
        const HWND dialog = Open();
        for (const Box box : boxes) ui::Click(WindowsOf<NBCheckBox>(dialog).at(static_cast<size_t>(box)));
        PressButtonIn(dialog, button);
    }

    // The private context lives on a hidden window of this class.
    static bool GlIsUp() { return FindWindowW(L"STATIC", L"") != nullptr; }

    std::string BrowsedFolder() const {
        const HWND browser = Content(PanelId::Browser);
        std::string path = ui::Ask([&] { return ObjectOf<NBBrowserWindow>(browser)->RootFolder().path; });
        NormalizePath(path);
        return path;
    }
};

// The same two options are tried with Cancel first and then with OK, so any change after the first
// round would show that Cancel had applied them.
TEST_F(PreferencesWindowTest, OnlyOkAppliesTheOptions) {
    // Clearing starts a fresh flare, which takes the default blend mode from the preferences. Each
    // call leaves one undo step, hence the 2 below.
    const auto blendModeAfterClearing = [&] {
        PressButton("Clear All");
        AnswerWith("Confirm", "YES");
        return WorkingFlare().Choice<BlendMode>(Param::BlendMode);
    };
    Edit([&] {
        const HWND browser = Panel(PanelId::Browser);
        // Hides the browser panel, so that resetting the windows has something to bring back.
        ui::Click({Window(), 670, 14});
        ASSERT_FALSE(IsWindowVisible(browser));

        Toggle({Box::ResetWindows, Box::DefaultScreen}, "CANCEL");
        EXPECT_FALSE(IsWindowVisible(browser));
        EXPECT_EQ(blendModeAfterClearing(), BlendMode::Add);

        Toggle({Box::ResetWindows, Box::DefaultScreen});
        EXPECT_TRUE(IsWindowVisible(browser));
        EXPECT_EQ(blendModeAfterClearing(), BlendMode::Screen);
        EXPECT_EQ(UndoCount(), 2);

        // Switching the check on brings a warning, and switching it off again does not.
        Toggle({Box::CheckGpu});
        AnswerWith("Warning", "OK");
        Toggle({Box::CheckGpu});
        EXPECT_FALSE(ui::FindTitled("Warning"));
    });
}

// The fixture starts with the GPU disabled, so the first toggle turns it on. The GPU picture may
// differ by 5 percent in its summed blue, but going back to the CPU must give exactly the same
// sum. The second round shows that the context can be built again after its release.
TEST_F(PreferencesWindowTest, TheGpuIsSwitchedOnAndOffWhileTheFlareStaysTheSame) {
    const auto light = [&] {
        const standin::Picture frame = Render();
        double sum = 0;
        for (int i = 0; i < kWidth * kHeight; ++i) sum += frame.At(i % kWidth, i / kWidth).blue;
        return sum;
    };
    ASSERT_FALSE(GlIsUp());
    const double onCpu = light();

    for (int round = 0; round < 2; ++round) {
        Edit([&] { Toggle({Box::DisableGpu}); });
        EXPECT_TRUE(GlIsUp());
        EXPECT_NEAR(light() / onCpu, 1, 0.05);

        Edit([&] { Toggle({Box::DisableGpu}); });
        EXPECT_FALSE(GlIsUp());
        EXPECT_EQ(light(), onCpu);
    }
}

TEST_F(PreferencesWindowTest, TheBrowserFollowsThePresetsPath) {
    const std::string elsewhere = "C:/users";  // the picker cannot be steered to every folder
    host.renderEngine = false;                 // which would dismiss it
    Edit([&] {
        const HWND dialog = Open();
        KeepPicture("dialog_preferences", ui::Screenshot(dialog));
        PressButtonIn(dialog, "Change");
        const HWND picker = ui::WaitForWindow("Browse for Folder");
        const std::wstring choice = ToWidePath(elsewhere);
        // TRUE says that the last argument is a path and not an item list. The pointer works
        // because the picker runs in this process.
        SendMessageW(picker, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(choice.c_str()));
        ui::AnswerDialog("Browse for Folder", IDOK);
        // Choosing a folder changes nothing until the preferences themselves are confirmed.
        EXPECT_EQ(BrowsedFolder(), PresetsFolder() + "/Lens Flares/");
        AnswerWith("Preferences", "OK");
        EXPECT_EQ(BrowsedFolder(), elsewhere + "/Lens Flares/");
        // The new place gets its standard folders on the way.
        EXPECT_TRUE(GetFileInfo(ToWidePath(elsewhere + "/Custom Objects")).exists);

        PressButtonIn(Open(), "Reset");
        AnswerWith("Preferences", "OK");
        EXPECT_EQ(BrowsedFolder(), PresetsFolder() + "/Lens Flares/");
    });
}

// The editor of this program and not of the module, so that the renderer can be given any status.
using GpuPreferences = RenderTest;

// A crash stays on record until its box is ticked, and disabling the GPU at the same time wins
// over the retry. A verdict from the GPU check, such as SlowerThanCpu, is dropped when the check
// is switched off, but stays if nothing is toggled.
TEST_F(GpuPreferences, AFailedGpuIsTriedAgainOnlyWhenTheUserAsks) {
    using enum GpuStatus;
    const struct {
        GpuStatus before;
        bool checking;
        std::vector<Box> toggled;
        GpuStatus after;
    } cases[] = {
        {CrashedInRender, false, {}, CrashedInRender},
        {CrashedInRender, false, {Box::ReinitializeGpu}, Usable},
        {CrashedInRender, false, {Box::ReinitializeGpu, Box::DisableGpu}, SwitchedOff},
        {PictureDiffers, true, {}, PictureDiffers},
        {SlowerThanCpu, true, {Box::CheckGpu}, Usable},
    };
    const standin::MainWindow hostWindow;
    gDataPath = TestPath();
    Start();
    FlareDocument flare = FlareWith({LensObjectType::Glow});
    const PreviewScene scene = {.useGpu = true};
    NimbrelInterface editor(nullptr, flare, in, scene);

    for (const auto& test : cases) {
        // An earlier case may have left the context up, which would falsify the glUp check of this
        // one.
        ReleaseGl(state);
        state.status = test.before;
        state.checkGpuErrors = test.checking;
        state.gpuDisabled = false;
        // RunModal returns only when the dialog closes, so the second function has to operate the
        // dialog meanwhile.
        ui::Run([&] { NBPreferences(&editor, editor).RunModal(); },
                [&] {
                    const auto boxes = WindowsOf<NBCheckBox>(ui::WaitForWindow("Preferences"));
                    EXPECT_EQ(boxes.size(), test.before == CrashedInRender ? 7u : 6u);
                    for (const Box box : test.toggled) ui::Click(boxes.at(static_cast<size_t>(box)));
                    AnswerWith("Preferences", "OK");
                });
        EXPECT_EQ(state.status, test.after);
        EXPECT_EQ(state.glUp, test.after == Usable);
        // Being up is not enough: the GPU must also draw the glow, so one pixel is tested for
        // light.
        if (state.glUp) EXPECT_GT(Render(flare, Path::Gpu, 32, 32).At(10, 9).blue, 0.1f);
    }
}

}  // namespace
