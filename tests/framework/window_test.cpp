#include "framework/cursor.h"
#include "framework/folder_picker.h"
#include "framework/popup_menu.h"
#include "framework/text_control.h"
#include "tests/framework/window_fixture.h"

namespace {

using Window = WindowFixture;

struct Stubborn : KRWindow {
    using KRWindow::KRWindow;
    bool CanClose() override { return ++asked > 1; }
    int asked = 0;
};

TEST_F(Window, ModalLoopsNestAndEachDisablesTheWindowAbove) {
    ProbePanel* opener = AddPanel();
    int32_t innerResult = -1;
    opener->react = [&](const std::string& entry) {
        if (entry != "mouse 2") return;
        Stubborn inner(opener, {900, 400}, {100, 100}, "Inner");
        innerResult = inner.RunModal();
        EXPECT_EQ(inner.asked, 2);
    };
    ui::Run([&] { EXPECT_EQ(window.RunModal(), 5); },
            [&] {
                ui::Click(opener->hwnd);
                const HWND inner = ui::WaitForWindow("Inner");
                EXPECT_FALSE(window.IsEnabled() || host.IsEnabled());
                ui::CloseByFrame(inner);
                EXPECT_TRUE(IsWindow(inner));
                ui::CloseByFrame(inner);
                ui::WaitUntilClosed(inner);
                EXPECT_EQ(innerResult, KRWindow::kCancel);
                EXPECT_TRUE(window.IsEnabled() && !host.IsEnabled());
                EXPECT_EQ(ui::Focused(), window.hwnd);
                ui::Do([&] { window.CloseWith(5); });
            });
    EXPECT_TRUE(host.IsEnabled());
}

TEST_F(Window, TheEndOfAModalLoopLeavesLaterMessagesQueued) {
    PostMessageW(window.hwnd, WM_CLOSE, 0, 0);
    PostMessageW(host.hwnd, WM_USER, 0, 0);
    EXPECT_EQ(window.RunModal(), KRWindow::kCancel);
    MSG message;
    EXPECT_TRUE(PeekMessageW(&message, host.hwnd, WM_USER, WM_USER, PM_REMOVE));
}

TEST_F(Window, AModalWindowThatIsDeletedOrDestroyedCountsAsCancelled) {
    for (const bool deleted : {true, false}) {
        auto* dialog = CreateChild<KRWindow>(&window, KRPoint{}, KRSize{100, 100}, "Doomed");
        ui::Run([&] { EXPECT_EQ(dialog->RunModal(), KRWindow::kCancel); },
                [&] { ui::Do([&] { deleted ? DeleteChild(dialog) : void(DestroyWindow(dialog->hwnd)); }); });
        EXPECT_TRUE(window.IsEnabled());
    }
}

TEST_F(Window, FlagsChooseTheFrameAroundTheSameClientSize) {
    using enum KRWindowFlags;
    constexpr LONG kFramed = WS_CAPTION | WS_SYSMENU;
    const std::tuple<KRWindowFlags, LONG, LONG> cases[] = {
        {Dialog, kFramed, WS_EX_DLGMODALFRAME},
        {Resizable, kFramed | WS_THICKFRAME | WS_MAXIMIZEBOX, WS_EX_DLGMODALFRAME},
        {MinimizeBox | DpiAware, kFramed | WS_MINIMIZEBOX, 0},
        {Popup | Resizable | TopMost, WS_POPUP, WS_EX_TOPMOST},
    };
    for (const auto& [flags, style, extended] : cases) {
        KRWindow made(&host, {30, 40}, {300, 200}, "", flags);
        EXPECT_EQ(GetWindowLongW(made.hwnd, GWL_STYLE) & ~WS_CLIPSIBLINGS, style | WS_CLIPCHILDREN);
        EXPECT_EQ(GetWindowLongW(made.hwnd, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE, extended);
        EXPECT_EQ(made.Bounds(), (KRRect{30, 40, 300, 200}));
        made.SetSize({350, 250});
        EXPECT_EQ(made.Bounds(), (KRRect{30, 40, 350, 250}));
    }
    KRWindow resizable(&host, {}, {300, 200}, "", Resizable);
    resizable.SetSize({10, 10});
    EXPECT_EQ(resizable.GetSize(), (KRSize{300, 200}));
}

TEST_F(Window, CentringStaysWithinTheWorkArea) {
    KRWindow parent(nullptr, {}, {400, 300}, "", KRWindowFlags::Popup);
    const struct {
        KRPoint parentAt;
        KRSize size;
        KRPoint expected;
    } cases[] = {
        {{500, 400}, {101, 100}, {649, 500}},
        {{-300, -200}, {100, 100}, {1, 1}},
        {{1800, 1100}, {100, 100}, {1820, 1100}},
        {{500, 400}, {2000, 100}, {1, 500}},
    };
    for (const auto& [parentAt, size, expected] : cases) {
        parent.SetPosition(parentAt);
        KRWindow child(&parent, {}, size, "", KRWindowFlags::Popup);
        child.CenterOnParent();
        EXPECT_EQ(child.GetPosition(), expected);
    }
    parent.CenterOnParent();
    EXPECT_EQ(parent.GetPosition(), (KRPoint{760, 450}));
}

TEST_F(Window, ATextControlKeepsItsKeysFromDialogNavigation) {
    auto* edit = CreateChild<Probe<KRTextControl>>(&window, KRPoint{10, 10}, KRSize{200, 20}, "old");
    AddPanel<KRTextControl>({10, 50, 200, 20});
    edit->LimitText(5);
    ui::Run([&] { window.RunModal(); },
            [&] {
                ui::Click(edit->hwnd);
                ui::Do([&] { edit->SelectAll(); });
                ui::Type("Å#1.日xyz");
                EXPECT_EQ(ui::Ask([&] { return edit->GetText(); }), "Å1.日x");
                ui::Do([&] { edit->log.clear(); });
                for (const int key : {VK_TAB, VK_RETURN, VK_ESCAPE}) ui::Key(key);
                EXPECT_THAT(edit->log, ElementsAre("char 9", "char 13", "char 27"));
                ui::CloseByFrame(window.hwnd);
            });
}

// Subclasses every Edit window of this thread as it is made, as some tools do, and counts what it sees.
class EarlierSubclass {
public:
    EarlierSubclass() { hook_ = SetWindowsHookExW(WH_CBT, &Hook, nullptr, GetCurrentThreadId()); }
    ~EarlierSubclass() { UnhookWindowsHookEx(hook_); }

    static inline std::vector<UINT> seen;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        wchar_t name[16] = {};
        if (code == HCBT_CREATEWND && GetClassNameW(reinterpret_cast<HWND>(wParam), name, 16) &&
            std::wstring_view(name) == L"Edit")
            edit_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(reinterpret_cast<HWND>(wParam), GWLP_WNDPROC,
                                                                reinterpret_cast<LONG_PTR>(&Proc)));
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_CHAR || message == WM_SETTEXT) seen.push_back(message);
        return CallWindowProcW(edit_, window, message, wParam, lParam);
    }

    static inline WNDPROC edit_ = nullptr;
    HHOOK hook_;
};

TEST_F(Window, ATextControlPassesItsMessagesOnToWhoeverSubclassedItFirst) {
    KRTextControl* edit;
    {
        const EarlierSubclass earlier;
        edit = CreateChild<KRTextControl>(&window, KRPoint{10, 10}, KRSize{200, 20}, "old");
    }
    edit->SetText("new");
    SendMessageW(edit->hwnd, WM_CHAR, L'x', 0);
    EXPECT_THAT(EarlierSubclass::seen, ElementsAre(WM_SETTEXT, WM_CHAR));
    EXPECT_EQ(edit->GetText(), "xnew");
    DeleteChild(edit);
}

TEST_F(Window, APopupMenuGivesTheChosenCommand) {
    KRPopupMenu menu(&window);
    menu.AddItem(3, "Cöpy");
    menu.AddSeparator();
    menu.AddItem(1, "Global", {.checked = true});
    menu.AddItem(2, "Paste", {.checked = true, .enabled = false});
    ui::Run([&] { EXPECT_EQ(menu.Track({20, 30}), 1); },
            [&] {
                EXPECT_THAT(ui::MenuItems(), ElementsAre("Cöpy", "-", "*Global", "(Paste)"));
                RECT shown;
                GetWindowRect(ui::Descendants(nullptr, "#32768").at(0), &shown);
                EXPECT_EQ((KRPoint{shown.left, shown.top}), window.ToScreen({20, 30}));
                ui::ChooseMenuItem("Global");
            });
    ui::Run([&] { EXPECT_EQ(menu.TrackAtCursor(), KRPopupMenu::kDismissed); }, ui::DismissMenu);
}

TEST_F(Window, TheFolderPickerOpensOnTheStartFolder) {
    const std::string folder = "C:/users";
    for (const int button : {IDOK, IDCANCEL}) {
        ui::Run([&] { EXPECT_EQ(BrowseForFolder(&window, folder), button == IDOK ? folder : ""); },
                [&] { ui::AnswerDialog("Browse for Folder", button); });
    }
}

TEST_F(Window, CursorKindsAreTheSystemsCursors) {
    const wchar_t* const expected[] = {IDC_ARROW,   IDC_WAIT,  IDC_SIZEWE, IDC_SIZENS,
                                       IDC_SIZEALL, IDC_IBEAM, IDC_HAND,   IDC_ARROW};
    for (int kind = 0; const wchar_t* name : expected) {
        SetCursorKind(KRCursor{kind++});
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, name));
    }
}

}  // namespace
