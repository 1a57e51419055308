/*
 * Drives framework objects with real windows, both by messages sent directly and by simulated
 * mouse and keyboard input, and checks which operations run, in what order and with what result.
 * Probe objects write a short entry to their log for each operation, and a test can hang a
 * reaction on an entry to act in the middle of a dispatch. That is how objects come to be deleted
 * by their own handlers. The other tests follow clicks, input hooks, closing and frozen redraws
 * through a small tree of panels.
 */
#include <windows.h>

#include <richedit.h>
#include <shlobj.h>

#include "framework/text_control.h"
#include "framework/timer.h"
#include "tests/framework/window_fixture.h"

namespace {

using Dispatch = WindowFixture;
using testing::Contains;
using testing::Not;

struct Listener : KRPanel {
    using KRPanel::KRPanel;
    void OnButton(KRMouseKind kind) {
        // The handler gets only the kind of event. Who sent it is read from lastSender and
        // lastSenderId during the call.
        if (kind == KRMouseKind::LeftUp) clicks.emplace_back(lastSender, lastSenderId);
    }
    std::vector<std::pair<KRObject*, int>> clicks;
};

TEST_F(Dispatch, EachMessageReachesItsOperationAndGivesItsResult) {
    ProbePanel* panel = AddPanel();
    // The rows are one sequence on one panel, so their order matters. First activation is logged
    // once, a second mouse move is not logged, and a left release counts only after a press. The
    // entry "mouse 12" also forgets a press: the left release after WM_XBUTTONUP logs nothing
    // although the button went down before.
    const struct {
        UINT message;
        WPARAM wParam;
        LRESULT result;
        std::vector<std::string> log;
    } cases[] = {
        {WM_SIZE, 0, 0, {"size"}},
        {WM_ACTIVATE, WA_CLICKACTIVE, 1, {}},
        {WM_ACTIVATE, WA_ACTIVE, 1, {"first activate"}},
        {WM_ACTIVATE, WA_ACTIVE, 1, {}},
        {WM_SETFOCUS, 0, 1, {"focus"}},
        {WM_KILLFOCUS, 0, 1, {"blur"}},
        {WM_ERASEBKGND, 0, 0, {}},
        {WM_GETDLGCODE, 0, DLGC_WANTALLKEYS, {}},
        {WM_CHAR, 'a', 1, {"char 97"}},
        {WM_CHAR, '#', 0, {"char 35"}},
        {WM_KEYDOWN, 'A', 1, {}},
        {WM_MOUSEMOVE, 0, 1, {"mouse 11"}},
        {WM_MOUSEMOVE, 0, 0, {}},
        {WM_LBUTTONUP, 0, 1, {}},
        {WM_LBUTTONDOWN, 0, 0, {"focus", "mouse 1"}},
        {WM_LBUTTONUP, 0, 0, {"mouse 2"}},
        {WM_LBUTTONUP, 0, 1, {}},
        {WM_LBUTTONDOWN, 0, 0, {"mouse 1"}},
        {WM_XBUTTONUP, 0, 0, {"mouse 12"}},
        {WM_LBUTTONUP, 0, 1, {}},
        {WM_RBUTTONUP, 0, 0, {"mouse 5"}},
        {WM_MOUSEHWHEEL, 0, 0, {"mouse 14"}},
        {WM_MOUSELEAVE, 0, 1, {"mouse 12"}},
        {WM_CAPTURECHANGED, 0, 0, {"capture lost"}},
    };
    for (const auto& [message, wParam, result, log] : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << message);
        EXPECT_EQ(panel->HandleMessage(message, wParam, 0), result);
        // Each row lists only its own entries, so taking the log must also empty it.
        EXPECT_EQ(panel->TakeLog(), log);
    }
    // Both moves are counted, though only the first one left an entry in the log.
    EXPECT_EQ(panel->moves, 2);
}

TEST_F(Dispatch, DroppedFilesAndResizeRequestsAreUnpacked) {
    ProbePanel* panel = AddPanel();
    struct Drop {
        // The names begin right behind the header, which is what pFiles says. The unused rest of
        // the array is zero and so supplies the empty name that ends the list.
        DROPFILES head{.pFiles = sizeof(DROPFILES), .fWide = TRUE};
        wchar_t names[32] = L"C:\\é.png\0C:\\second.png";
    };
    const HGLOBAL drop = GlobalAlloc(GHND, sizeof(Drop));
    *static_cast<Drop*>(GlobalLock(drop)) = {};
    GlobalUnlock(drop);
    // By the rules of WM_DROPFILES the receiver ends the drop with DragFinish, so the test does
    // not free the block.
    SendMessageW(panel->hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    // Two files were dropped, but only the first is passed on.
    EXPECT_THAT(panel->log, ElementsAre("drop C:\\é.png"));

    const REQRESIZE request{{panel->hwnd, 0, EN_REQUESTRESIZE}, {0, 5, 7, 80}};
    // The notice goes to the parent, which finds the panel by the window in the header. Only the
    // height changes: it becomes the bottom edge, 80, not 80 - 5, and the width of 7 is ignored.
    SendMessageW(window.hwnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    EXPECT_EQ(panel->GetSize(), (KRSize{100, 80}));
}

TEST_F(Dispatch, EveryClickCountsOnceAndOnlyWhereItBegan) {
    ProbePanel* button = AddPanel();
    Listener* listener = AddPanel<Listener>({150, 10, 100, 50});
    button->SetMouseHandler<&Listener::OnButton>(listener, 7);

    // Windows sends down, up, double click, up, so the log has two releases and the listener gets
    // two clicks.
    ui::DoubleClick(button->hwnd);
    ui::MoveTo(listener->hwnd);
    ui::WaitFor("the pointer to leave", [&] { return !button->hovering; });
    EXPECT_THAT(button->log,
                ElementsAre("mouse 11", "focus", "mouse 1", "mouse 2", "mouse 3", "mouse 2", "mouse 12"));
    EXPECT_THAT(listener->clicks, ElementsAre(std::pair(button, 7), std::pair(button, 7)));

    // The press was on the listener and the release on the button, so neither has a whole click
    // and the count stays.
    ui::Drag(listener->hwnd, button->hwnd);
    EXPECT_EQ(listener->clicks.size(), 2u);

    // With the capture, a release counts wherever the press was.
    ui::MoveTo(listener->hwnd);
    ui::Press();
    button->CaptureMouse();
    ui::Release();
    EXPECT_EQ(listener->clicks.size(), 3u);
}

TEST_F(Dispatch, HooksComeNewestFirstAndMaySwallow) {
    auto* edit = AddPanel<Probe<KRTextControl>>();
    ProbePanel* older = AddPanel({0, 100, 50, 50});
    ProbePanel* newer = AddPanel({100, 100, 50, 50});
    std::string seen;
    std::vector<int> wheel;
    older->hook = [&](KRInputEvent& event) {
        if (event.kind == KRInputKind::Char) seen += static_cast<char>(event.value);
        if (event.kind == KRInputKind::Wheel) wheel.push_back(event.value);
    };
    newer->hook = [&](KRInputEvent& event) {
        // Only an x typed into the edit box is stopped here. As the newer hook runs first, the
        // older one never sees that x.
        if (event.kind == KRInputKind::Char && event.value == 'x' && event.sender == edit) event.pass = false;
    };
    older->AddInputHook();
    newer->AddInputHook();

    edit->SetFocus();
    ui::Type("axb");
    newer->Enable(false);
    ui::Type("x");
    DeleteChild(newer);
    ui::Type("x");
    // From "axb" only a and b get through. The next x passes because the newer panel is disabled,
    // the last because it is deleted, and the edit box agrees with the hook.
    EXPECT_EQ(seen, "abxx");
    EXPECT_EQ(edit->GetText(), "abxx");

    older->SetFocus();
    ui::Wheel(older->hwnd, 1);
    ui::Wheel(older->hwnd, -1);
    // One notch of the wheel is 120 in Windows, and the hook receives seven times that: 840 up,
    // -840 down.
    EXPECT_THAT(wheel, ElementsAre(840, -840));
    // The wheel must not go on to the parent window as well.
    EXPECT_THAT(window.log, Not(Contains("mouse 10")));
}

// Freed memory is poisoned under test, so touching a deleted object crashes.
TEST_F(Dispatch, AHandlerMayDeleteItsOwnObject) {
    // Every round runs the same steps, and the entries are listed in the order in which those
    // steps cause them. The panel dies one step later each time, and all steps after that have to
    // cope with its absence.
    for (const std::string fatal :
         {"mouse 11", "focus", "mouse 1", "mouse 2", "char 97", "mouse 10", "size", "timer 0", "destroy"}) {
        SCOPED_TRACE(fatal);
        ProbePanel* panel = AddPanel();
        panel->SetMouseHandler<&Listener::OnButton>(AddPanel<Listener>({0, 200, 5, 5}));
        // The pointer is captured by reference, so DeleteChild sets the test's own variable to
        // null, and the later checks rely on that.
        panel->react = [&](const std::string& entry) {
            if (entry == fatal) DeleteChild(panel);
        };
        KRTimer timer(panel);
        const ui::Spot spot(panel->hwnd);
        ui::Click(spot);
        ui::Type("a");
        ui::Wheel(spot, 1);
        if (panel) panel->SetSize({20, 20});
        // The timer may outlive its panel. Starting it then must do no harm, and the wait below
        // ends at once as no tick can come.
        timer.Start(1);
        ui::WaitFor("a tick", [&] { return !panel || panel->log.back() == "timer 0"; });
        if (panel) panel->Close();
        EXPECT_EQ(panel, nullptr);
        // The next panel appears in the same place. Unless the pointer leaves first, it might not
        // count as entering, and "mouse 11" could fail to come.
        ui::MoveTo({nullptr, 5, 5});
    }
}

TEST_F(Dispatch, HooksPaintersAndEditBoxesSurviveDeletion) {
    ProbePanel* hooked = AddPanel();
    // The hook is still running when its own panel goes, so the walk through the hooks must not
    // touch that panel again.
    hooked->hook = [&](KRInputEvent&) { DeleteChild(hooked); };
    hooked->AddInputHook();
    SendMessageW(hooked->hwnd, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(hooked, nullptr);

    ProbePanel* painted = AddPanel();
    painted->paint = [&] { DeleteChild(painted); };
    // RepaintNow paints before it returns, so the panel is deleted inside its own paint operation
    // and inside this call.
    painted->RepaintNow();
    EXPECT_EQ(painted, nullptr);

    for (const std::string fatal : {"char 13", "blur"}) {
        auto* edit = AddPanel<Probe<KRTextControl>>();
        edit->react = [&](const std::string& entry) {
            if (entry == fatal) DeleteChild(edit);
        };
        edit->SetFocus();
        ui::Key(VK_RETURN);
        // The click on the bare window takes the focus away, which causes the blur. In the round
        // for "char 13" the box is already gone by then.
        ui::Click({window.hwnd, 300, 200});
        EXPECT_EQ(edit, nullptr) << fatal;
    }
    EXPECT_THAT(window.children, IsEmpty());
}

TEST_F(Dispatch, ClosingKeepsTheObjectsAndDeletingTakesThemAll) {
    ProbePanel* panel = AddPanel();
    // A KRWeak turns empty when its object is deleted, so it tells a closed object from a deleted
    // one.
    const KRWeak child(CreateChild<ProbePanel>(panel, KRPoint{}, KRSize{5, 5}));
    const HWND childWindow = child->hwnd;
    panel->Close();
    // The second call finds the window gone and does nothing, which is why the log has "destroy"
    // just once.
    panel->Close();
    EXPECT_THAT(panel->log, ElementsAre("destroy"));
    EXPECT_FALSE(IsWindow(childWindow));
    // Closing the parent destroys the child's window too, but the child object lives on and knows
    // that it is destroyed.
    EXPECT_TRUE(child && child->destroyed);

    DeleteChild(panel);
    EXPECT_FALSE(child);
    host.Close();
    // The host's own window was not made by the framework and must still be there.
    EXPECT_TRUE(IsWindow(hostWindow.Handle()));
}

TEST_F(Dispatch, OnlyTheLastThawRepaintsAndOnlyWhatIsVisible) {
    ProbePanel* panel = AddPanel();
    ProbePanel* hidden = AddPanel({200, 10, 50, 50});
    hidden->Show(false);
    // Paints still waiting from the setup have to be done before the counters are set to zero.
    ui::Settle();
    panel->paints = hidden->paints = 0;

    window.FreezeRedraw();
    {
        const KRRedrawFreeze again(&window);
        // The two freezes add up, and a panel made meanwhile starts with both. If it began at
        // zero, the thaws would not balance.
        EXPECT_EQ(AddPanel({0, 100, 5, 5})->freezeCount, 2);
        panel->SetSize({60, 60});
    }
    // The inner freeze has ended with its block, but the outer one still holds, so even a direct
    // repaint does nothing.
    panel->RepaintNow();
    EXPECT_EQ(panel->paints, 0);
    window.EndUpdate();
    ui::Settle();
    // The resize and the refused repaint together give a single paint after the last thaw.
    EXPECT_EQ(panel->paints, 1);
    EXPECT_EQ(hidden->paints, 0);
    EXPECT_FALSE(IsWindowVisible(hidden->hwnd));
    // The panel added during the freeze has to become visible with the thaw, while the one hidden
    // on purpose stays hidden.
    EXPECT_TRUE(IsWindowVisible(window.children.back()->hwnd));

    // The panel already has this size and position, so neither call may cause a paint.
    panel->SetSize({60, 60});
    panel->SetPosition({10, 10});
    EXPECT_EQ(panel->paints, 1);
}

}  // namespace
