#include <shellapi.h>

#include "tests/uikit/stage.h"
#include "uikit/cursor.h"
#include "uikit/kr_exception.h"
#include "uikit/tooltip_window.h"

namespace {

using enum window_flags;

TEST(Window, FlagsChooseTheStyles) {
    const std::tuple<window_flags, DWORD, DWORD> cases[] = {
        {none, WS_CAPTION | WS_SYSMENU, 0},
        {no_system_menu | resizable | custom_frame, WS_CAPTION | WS_THICKFRAME, 0},
        {popup | topmost | dialog_frame, WS_POPUP, WS_EX_TOPMOST | WS_EX_DLGMODALFRAME},
        {popup | minimize_box | maximize_box, WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
        {popup | custom_frame, WS_OVERLAPPEDWINDOW, 0},
        {child | popup | topmost, WS_CHILD, 0}};
    for (const auto& [flags, style, extended] : cases) {
        EXPECT_EQ(window_frame(flags).style, style | WS_CLIPCHILDREN);
        EXPECT_EQ(window_frame(flags).extended_style, extended);
    }
    window orphan;
    EXPECT_THAT([&] { orphan.create("", {0, 0, 10, 10}, child); },
                testing::ThrowsMessage<kr_exception>("unable to create a d2d render target"));
}

TEST(Window, TakesAFreeClassNameAndSizesItsContent) {
    const WNDCLASSW taken{.lpfnWndProc = DefWindowProcW,
                          .hInstance = GetModuleHandleW(nullptr),
                          .lpszClassName = L"KRSDK_WINDOW_CLASS"};
    RegisterClassW(&taken);
    Stage stage({100, 100}, resizable);
    wchar_t name[32];
    GetClassNameW(stage.Handle(), name, std::size(name));
    EXPECT_STREQ(name, L"KRSDK_WINDOW_CLASS0");
    EXPECT_EQ(stage.native().client_pixels(), (extent{400, 300}));
    const POINT origin = stage.At(0, 0).onScreen;
    EXPECT_EQ(stage.native().client_rect(), (rect{origin.x, origin.y, 400, 300}));

    stage.root().minimum_size.width = 350;
    stage.native().set_size({20, 30, 200, 150});
    EXPECT_EQ(stage.native().client_pixels(), (extent{200, 150}));
    EXPECT_EQ(stage.root().bounds(), (rect{0, 0, 350, 150}));
    EXPECT_EQ(stage.native().restored_placement(), stage.native().outer_pixels());

    MINMAXINFO limits{};
    stage.native().minimum_content_size = {200, 150};
    SendMessageW(stage.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.y, stage.native().outer_pixels().height);

    stage.native().center();
    EXPECT_EQ(stage.native().outer_pixels().position(), (point{(1920 - 200) / 2, (1200 - 150) / 2}));
    EXPECT_EQ(kept_within({-5, 950, 100, 100}, {0, 0, 1000, 1000}, 1), (point{1, 900}));
}

TEST(Window, FollowsAChangeOfResolution) {
    Stage stage;
    widget square;
    PaintSolid(square, kRed);
    square.place(stage.root(), {20, 20, 10, 10});
    EventLog log;
    log.Watch(stage, "window", {16, 59, 60}, EventLog::kWithData);
    const RECT suggested{100, 100, 700, 550};
    SendMessageW(stage.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(stage.root().bounds(), (rect{0, 0, 400, 300}));
    ui::Settle();
    const RECT ink = ui::InkBounds(ui::Screenshot(stage.Handle()), {0, 0, 600, 450}, 0xFF000000);
    EXPECT_EQ(to_rect(ink), (rect{30, 30, 15, 15}));
    EXPECT_EQ(stage.canvas()->widened_for_pixels({11, 10}), (extent{12, 10}));

    ui::MoveTo(stage.At(36, 39));
    set_cursor_resolution({144, 144});
    EXPECT_EQ(cursor_position(&square), (point{4, 6}));
    stage.native().set_size({100, 100, 200, 100});
    EXPECT_EQ(stage.native().client_pixels(), (extent{300, 150}));
    EXPECT_EQ(dpi_functions().of_window(stage.Handle()), (resolution{96, 96}));

    for (const int code : {WTS_SESSION_LOCK, WTS_SESSION_LOGON, WTS_SESSION_UNLOCK})
        SendMessageW(stage.Handle(), WM_WTSSESSION_CHANGE, code, 0);
    EXPECT_THAT(log.Take(), ElementsAre("window 16 0", "window 59 0", "window 60 0"));
}

TEST(Window, ACustomFrameIsAllContentWithBordersAndATitleBar) {
    Stage stage({100, 100}, popup | custom_frame | resizable);
    widget bar, closer;
    bar.place(stage.root(), {0, 0, 400, 30});
    closer.place(bar, {360, 0, 30, 30});
    stage.title_bar = &bar;
    EXPECT_EQ(stage.native().outer_pixels(), (rect{100, 100, 400, 300}));
    EXPECT_EQ(stage.native().client_pixels(), (extent{400, 300}));
    const std::pair<point, LRESULT> cases[] = {{{0, 0}, HTTOPLEFT},    {{399, 150}, HTRIGHT},
                                               {{200, 299}, HTBOTTOM}, {{200, 20}, HTCAPTION},
                                               {{370, 20}, HTCLIENT},  {{200, 150}, HTCLIENT}};
    for (const auto& [at, part] : cases) {
        ui::MoveTo(stage.At(at.x, at.y));
        EXPECT_EQ(SendMessageW(stage.Handle(), WM_NCHITTEST, 0, MAKELPARAM(100 + at.x, 100 + at.y)), part);
    }

    const auto maximized = [](const std::function<bool(UINT)>& taskbar) {
        return to_rect(maximized_client({-8, -8, 808, 608}, {0, 23, 800, 600}, {0, 0, 800, 600}, taskbar));
    };
    EXPECT_EQ(maximized([](UINT) { return false; }), (rect{0, 0, 800, 600}));
    EXPECT_EQ(maximized([](UINT edge) { return edge != ABE_BOTTOM; }), (rect{1, 0, 799, 600}));
}

TEST(Window, AModalLoopDisablesTheOwnerUntilNobodyObjectsToItsEnd) {
    Stage stage;
    window dialog;
    dialog.owner = &stage;
    dialog.create("Dialog", {200, 200, 100, 100});
    EventLog log;
    log.Watch(dialog, "dialog", {48, 49, 50});
    const handler_id veto = log.listen(dialog, event_id::close_requested, [] {});
    ui::Run([&] { EXPECT_EQ(dialog.show_modal(), 0); },
            [&] {
                const HWND handle = ui::WaitForWindow("Dialog");
                ui::CloseByFrame(handle);
                EXPECT_TRUE(IsWindowVisible(handle));
                EXPECT_FALSE(IsWindowEnabled(stage.Handle()));
                ui::Do([&] { event_manager::instance().unregister_handler(veto); });
                ui::CloseByFrame(handle);
            });
    EXPECT_THAT(log.Take(), ElementsAre("dialog 48", "dialog 50", "dialog 49"));
    EXPECT_TRUE(IsWindowEnabled(stage.Handle()));
    EXPECT_FALSE(IsWindowVisible(dialog.native().handle()));

    PostQuitMessage(3);
    dialog.show_modal();
    MSG quit{};
    while (GetMessageW(&quit, nullptr, 0, 0)) DispatchMessageW(&quit);
    EXPECT_EQ(quit.wParam, 3u) << "the request to quit is left for the outer loop";
}

TEST(Window, AModalWindowMayBeDestroyedAsItAppears) {
    auto dialog = std::make_unique<window>();
    dialog->create("Dialog", {200, 200, 100, 100});
    event_object owner;
    owner.listen(*dialog, event_id::focus_gained, [&] { dialog.reset(); });
    EXPECT_EQ(dialog->show_modal(), 0);
    EXPECT_FALSE(dialog);
}

TEST(Tooltips, AppearAfterARestAndGoWithTheRegionOrAPress) {
    Stage stage({1500, 100});
    widget target;
    target.place(stage.root(), {200, 0, 200, 100});
    tooltip_service& tips = stage.tooltips();
    tips.add_tooltip(target, {{0, 0, 50, 50}, "Corner", ""});
    tips.add_tooltip(target, {{}, "Whole", "A body that is long enough to run off the screen"});
    const native_window& tip = tips.popup()->native();

    stage.Hover(250, 50);
    ui::WaitFor("the tooltip", [&] { return tip.is_shown(); });
    EXPECT_EQ(tips.popup()->title(), "Corner");
    EXPECT_EQ(tip.outer_pixels().position(), (point{1755, 170}));
    EXPECT_EQ(GetFocus(), stage.Handle());

    // From here on the test counts the ticks itself.
    KillTimer(stage.Handle(), tooltip_timer);
    const auto ticksUntilShown = [&](int most) {
        for (int ticks = 1; ticks <= most; ++ticks)
            if (tips.tooltip_tick(), tip.is_shown()) return ticks;
        return -1;
    };
    stage.Hover(390, 20);
    EXPECT_EQ(ticksUntilShown(20), 9);
    EXPECT_EQ(tips.popup()->title(), "Whole");
    EXPECT_EQ(tip.outer_pixels().right(), 1920);
    ui::Settle();
    KeepPicture("uikit_tooltip", ui::Screenshot(tip.handle()));

    ui::Click(stage.At(390, 20));
    EXPECT_EQ(ticksUntilShown(70), -1);
    stage.Hover(100, 20);
    stage.Hover(390, 20);
    EXPECT_EQ(ticksUntilShown(20), -1) << "the ticks have seen it in this region for too long";

    stage.Hover(250, 50);
    EXPECT_EQ(ticksUntilShown(20), 9);
    tips.remove_tooltips(target);
    EXPECT_FALSE(IsWindowVisible(tip.handle()));
}

}  // namespace
