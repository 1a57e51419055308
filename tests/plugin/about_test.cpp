#include "framework/system/owners.h"
#include "host/main_window.h"
#include "plugin/about/splash_window.h"
#include "plugin/about/system_report.h"
#include "plugin/common/host_guard.h"
#include "tests/support/pictures.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/ui_driver.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

constexpr uint32_t kPlate = 0xFF141516;

// Measures how far the text in an area reaches from left to right. The tests ask only for a
// minimum width, so that another font or rendering of the letters does not fail them.
int InkWidth(const standin::Picture& picture, RECT area, uint32_t background) {
    const RECT ink = ui::InkBounds(picture, area, background);
    return ink.right - ink.left;
}

// Crashes from inside its input hook, and so in the middle of the modal loop, with the dialog's
// own frames still on the stack.
struct CrashingDialog : KRWindow {
    CrashingDialog(KRObject* parent, void (*crash)()) : KRWindow(parent, {}, {100, 100}, ""), crash(crash) {}
    void OnInputHook(KRInputEvent&) override { crash(); }

    void (*crash)();
};

class About : public PluginTest {
protected:
    About() {
        // The host has to pose as one with a user, since a render engine gets no splash.
        host.renderEngine = false;
        host.mainWindow = mainWindow.Handle();
    }

    void ShowAboutWith(const ui::Action& script) {
        ui::Run([&] { EXPECT_EQ(host.Send(PF_Cmd_ABOUT), PF_Err_NONE); }, script);
        // A modal window disables its owner; once the command has returned, the owner must take
        // input again.
        EXPECT_TRUE(IsWindowEnabled(mainWindow.Handle()));
    }

    standin::MainWindow mainWindow;
};

TEST(AboutReport, HasALineForEachFact) {
    const MachineFacts machine{.cpu = "Chip", .os = "System 64-bit 10", .ramMb = 16384};
    EXPECT_EQ(
        ReportText(machine, {"Maker", "Card", GpuStatus{12}}),
        "Build: Nimbrel x64 1.3.8 (170)\r\nOS: System 64-bit 10\r\nCPU: Chip\r\nRAM: 16384MB\r\n"
        "GPU Vendor: Maker\r\nGPU: Card\r\nGPU Driver: \r\nGPU Status: Not Supported\r\nGPU Code: 12\r\n");
    // The window's row has a space before the unit, while the copied report has none.
    EXPECT_EQ(ReportRows(machine, {}).at(3).value, "16384 MB");

    // The cases sit on both sides of each limit: 0 alone is supported, 1 to 999 are not, and
    // anything below or above counts as disabled.
    const std::pair<int, const char*> states[] = {
        {-1, "Disabled"}, {0, "Supported"}, {1, "Not Supported"}, {999, "Not Supported"}, {1000, "Disabled"}};
    for (const auto& [code, text] : states) EXPECT_EQ(GpuStateText(GpuStatus{code}), text) << code;
}

TEST_F(About, TheSplashHasItsPictureAndItsText) {
    KRWindow parent(mainWindow.Handle());
    const NimbrelInit splash(&parent);
    const standin::Picture picture = ui::Screenshot(splash.hwnd);
    KeepPicture("splash", picture);
    EXPECT_EQ(splash.Bounds(), (KRRect{640, 420, 640, 360}));
    EXPECT_EQ(ui::ColorAt(picture, 173, 119), 0xFFFFFFFF) << "the flare's core";
    EXPECT_GT(InkWidth(picture, {11, 306, 159, 328}, kPlate), 45);
    EXPECT_GT(InkWidth(picture, {11, 329, 159, 349}, kPlate), 50);
}

TEST_F(About, GlobalSetupShowsTheSplashOnlyToAUser) {
    // Static because a hook procedure is a plain function pointer, so its lambda can capture
    // nothing.
    static int shown;
    const HOOKPROC countSplashes = [](int event, WPARAM window, LPARAM) -> LRESULT {
        // Counting at destruction shows that the splash was both opened and taken away. With no
        // splash there is no such window to find, and the comparison with a real handle is false.
        shown += event == HCBT_DESTROYWND && reinterpret_cast<HWND>(window) == ui::FindTitled("Nimbrel");
        return 0;
    };
    const Owned<HHOOK, UnhookWindowsHookEx> hook(
        SetWindowsHookExW(WH_CBT, countSplashes, nullptr, GetCurrentThreadId()));
    // The count carries over from one round to the next, so the render engine has to come first:
    // it must leave 0, and the user's round then makes it 1.
    for (const bool renderEngine : {true, false}) {
        host.renderEngine = renderEngine;
        Start();
        EXPECT_EQ(shown, renderEngine ? 0 : 1);
        host.Stop();
    }
}

TEST_F(About, ACrashTakesTheWindowsOnItsStackDownAndNoOthers) {
    KRWindow parent(mainWindow.Handle());
    const NimbrelInit bystander(&parent);
    // One crash is a hardware fault and the other a C++ exception. The unary plus turns the lambda
    // into a function pointer, giving both list elements the same type.
    for (const auto crash : {RaiseAccessViolation, +[] { throw std::logic_error("stray"); }}) {
        // Kept outside the guarded work, because the window objects are gone by the time their
        // handles are checked.
        HWND opened[2] = {};
        EXPECT_FALSE(RunHostWork([&] {
            const NimbrelInit splash(&parent);
            CrashingDialog dialog(&parent, crash);
            opened[0] = splash.hwnd;
            opened[1] = dialog.hwnd;
            dialog.AddInputHook();
            // Posted, not sent: the message waits in the queue until the modal loop fetches it, so
            // the crash happens inside RunModal.
            PostMessageW(dialog.hwnd, WM_LBUTTONDOWN, 0, 0);
            dialog.RunModal();
        }));
        EXPECT_FALSE(IsWindow(opened[0]) || IsWindow(opened[1]));
        // The lost windows must also have left their parent's list, or it would keep pointers into
        // a dead stack frame.
        EXPECT_THAT(parent.children, testing::ElementsAre(&bystander));
        EXPECT_TRUE(parent.IsEnabled());
        // The window that was open before the crash must still take input.
        ui::Click(bystander.hwnd);
    }
}

TEST(AboutAfterReload, OpensWhereverTheModuleLandsNext) {
    const standin::MainWindow mainWindow;
    const std::wstring path = BuildPath("checked/Nimbrel.aex");
    // The second round may load at the same address again. After it that address is reserved and
    // never released, so the third load has to land elsewhere.
    for (const bool thenTakeItsPlace : {false, true, false}) {
        HMODULE place = nullptr;
        {
            standin::Host host(path);
            place = GetModuleHandleW(path.c_str());
            host.mainWindow = mainWindow.Handle();
            ASSERT_EQ(host.Start(), PF_Err_NONE);
            ui::Run([&] { EXPECT_EQ(host.Send(PF_Cmd_ABOUT), PF_Err_NONE); },
                    [&] {
                        const HWND about = ui::WaitForWindow("Nimbrel About");
                        // Windows keeps a DLL's window classes when the DLL is unloaded. One left
                        // from an earlier round would still point to the old address of its window
                        // procedure, and creating the panel from it would go wrong.
                        EXPECT_EQ(ui::Descendants(about, "KRPANEL").size(), 1u);
                        ui::Click(about);
                    });
        }
        // Without a real unload the next round would test nothing new, and the address could not
        // be reserved.
        ASSERT_FALSE(GetModuleHandleW(path.c_str()));
        if (thenTakeItsPlace) ASSERT_TRUE(VirtualAlloc(place, 1, MEM_RESERVE, PAGE_NOACCESS));
    }
}

TEST_F(About, AnyButtonClosesIt) {
    Start();
    for (const ui::Button button : {ui::Button::Left, ui::Button::Right, ui::Button::Middle}) {
        ShowAboutWith([&] {
            const HWND about = ui::WaitForWindow("Nimbrel About");
            // The wheel must not count as a button: the main window is still disabled afterwards,
            // so the box is still open.
            ui::Wheel(about, 1);
            EXPECT_FALSE(IsWindowEnabled(mainWindow.Handle()));
            ui::Click(about, button);
            ui::WaitUntilClosed(about);
        });
    }
}

TEST_F(About, MoreInfoOpensSystemInfoWhichCopiesItsReport) {
    Start(Gpu::On);
    ShowAboutWith([&] {
        const HWND about = ui::WaitForWindow("Nimbrel About");
        const standin::Picture aboutPicture = ui::Screenshot(about);
        KeepPicture("about", aboutPicture);
        for (const int y : {287, 300}) EXPECT_GT(InkWidth(aboutPicture, {11, y, 159, y + 12}, kPlate), 50);
        ui::Click({about, 85, 332});

        const HWND info = ui::WaitForWindow("System Info");
        // The about box is gone before the second window is used, yet the main window stays
        // disabled, since the command has not returned.
        EXPECT_FALSE(IsWindow(about) || IsWindowEnabled(mainWindow.Handle()));
        const standin::Picture infoPicture = ui::Screenshot(info);
        KeepPicture("system_info", infoPicture);
        // Nine rows, 20 pixels apart, one for each line of the report: labels on the left, values
        // from x = 103. A value may be a single digit, hence the low limit of 3.
        for (int y = 10; y <= 170; y += 20) {
            EXPECT_GT(InkWidth(infoPicture, {0, y, 102, y + 18}, 0xFF3E4043), 15) << y;
            EXPECT_GT(InkWidth(infoPicture, {103, y, 450, y + 18}, 0xFF3E4043), 3) << y;
        }

        // Known text goes in first, so that a copy that did nothing cannot pass on an older
        // report.
        ui::SetClipboardText("earlier");
        ui::Click({info, 225, 237});
        const std::string report = ui::ClipboardText();
        EXPECT_THAT(report, HasSubstr("Build: Nimbrel x64 1.3.8 (170)\r\nOS: Microsoft Windows"));
        EXPECT_THAT(report, ContainsRegex("CPU: \\w.*\r\nRAM: \\d+MB\r\nGPU Vendor: \\w"));
        ui::CloseByFrame(info);
    });
}

}  // namespace
