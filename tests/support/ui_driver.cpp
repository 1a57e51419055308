// The driver's two threads, its waits, and finding windows.
#include "tests/support/ui_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "framework/system/owners.h"
#include "framework/system/text.h"
#include "tests/support/signal.h"

namespace ui {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = 60s;  // generous, for a machine that is busy with other tests
constexpr auto kPatienceAfterFailure = 2s;
constexpr UINT kActionMessage = WM_APP;

// Lives on the windows' thread while a script runs, and carries out the actions posted to it.
HWND gMailbox = nullptr;
// True only on the script's thread; it decides whether an action must be posted or can run on the
// spot.
thread_local bool gInScript = false;

LRESULT CALLBACK MailboxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kActionMessage) return DefWindowProcW(window, message, wParam, lParam);
    // Takes over the action that Begin allocated. Modal loops dispatch posted messages too, so
    // actions also run while the program sits in a dialog.
    const std::unique_ptr<Action> action(reinterpret_cast<Action*>(lParam));
    (*action)();
    return 0;
}

HWND CreateMailbox() {
    const WNDCLASSW mailbox{.lpfnWndProc = MailboxProc, .lpszClassName = L"UiDriverMailbox"};
    // Fails harmlessly from the second Run on, since the class is still registered.
    RegisterClassW(&mailbox);
    // A message-only window is not enumerated, so Descendants does not list it.
    return CreateWindowW(mailbox.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

// Bounded, because a timer with a slow handler never lets the queue run empty.
void PumpMessages() {
    MSG message;
    for (int left = 50; left > 0 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); --left) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// An exception that left the script's thread function would end the process without its message.
void AbortOnThrow(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Abort(error.what());
    }
}

std::string ClassOf(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, std::size(name));
    return WideToUtf8(name);
}

BOOL CALLBACK CollectVisible(HWND window, LPARAM list) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // EnumWindows also reports the windows of other processes.
    if (process == GetCurrentProcessId() && IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

}  // namespace

// The script's thread is declared last, so it is joined before the signal, the flag and the
// mailbox that it uses are destroyed. The program may block in a modal loop; once it returns, this
// thread pumps until the script has ended too.
void Run(const Action& program, const Action& script) {
    const Owned<HWND, DestroyWindow> mailbox(gMailbox = CreateMailbox());
    const Signal programEnd;
    std::atomic<bool> scriptEnded = false;
    const std::jthread scriptThread([&] {
        gInScript = true;
        AbortOnThrow(script);
        scriptEnded = true;
        // Wakes a loop that is waiting for messages, so that it can notice the end.
        PostMessageW(gMailbox, WM_NULL, 0, 0);
        const auto patience = testing::Test::HasFailure() ? kPatienceAfterFailure : kPatience;
        if (!programEnd.Wait(patience)) Abort("the script has ended, but a modal loop has not");
    });
    AbortOnThrow(program);
    while (!scriptEnded) {
        // PumpMessages may stop with messages still queued. MWMO_INPUTAVAILABLE returns for those
        // as well, where a plain wait would want new ones.
        MsgWaitForMultipleObjectsEx(0, nullptr, /*dwMilliseconds=*/50, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        PumpMessages();
    }
    programEnd.Raise();
}

void Run(const Action& script) {
    Run([] {}, script);
}

void Begin(Action action) {
    if (!gInScript) Abort("Begin works only in a script");
    // Ownership passes to MailboxProc through the message.
    PostMessageW(gMailbox, kActionMessage, 0, reinterpret_cast<LPARAM>(new Action(std::move(action))));
}

void Do(const Action& action) {
    // Off the script's thread this already is the windows' thread, where posting and waiting would
    // block for good.
    if (!gInScript) return action();
    // Shared, because this function may return while the other thread is still inside Raise. The
    // action can be captured by reference, as it has finished by then.
    const auto done = std::make_shared<Signal>();
    Begin([&action, done] {
        action();
        done->Raise();
    });
    if (!done->Wait(kPatience)) Abort("the windows' thread does not answer");
}

void WaitFor(std::string_view what, const std::function<bool()>& condition) {
    for (const auto deadline = Clock::now() + kPatience; Clock::now() < deadline; Sleep(2)) {
        // On the windows' own thread nothing would change between two tries unless messages were
        // handled here.
        if (!gInScript) PumpMessages();
        if (Ask(condition)) return;
    }
    Abort("timed out waiting for " + std::string(what));
}

void Settle() {
    // An animation always has something to paint, so painting is waited for only so often.
    int paintRounds = 20;
    WaitFor("the input to be handled", [&] {
        // The high word tells what is in the queue now. Queues belong to threads, so this has to
        // run on the windows' thread, as WaitFor sees to.
        const UINT waiting = HIWORD(GetQueueStatus(QS_KEY | QS_MOUSE | QS_POSTMESSAGE | QS_PAINT));
        // Painting alone is put up with 20 times; the 21st time counts as settled. Other input
        // must always be gone.
        return waiting == 0 || (waiting == QS_PAINT && --paintRounds < 0);
    });
}

HWND FindTitled(std::string_view title) {
    const std::vector<HWND> windows = Descendants(nullptr);
    // The title must match exactly. From a script, each window's text is a round trip to the
    // windows' thread.
    const auto found = std::ranges::find(windows, title, TextOf);
    return found == windows.end() ? nullptr : *found;
}

HWND WaitForWindow(std::string_view title) {
    HWND window = nullptr;
    WaitFor("the window " + std::string(title), [&] { return (window = FindTitled(title)) != nullptr; });
    Settle();
    return window;
}

void WaitUntilClosed(HWND window) {
    WaitFor("a window to close", [&] { return !IsWindow(window); });
    Settle();
}

std::vector<HWND> Descendants(HWND window, std::string_view className) {
    std::vector<HWND> windows;
    const auto list = reinterpret_cast<LPARAM>(&windows);
    window ? EnumChildWindows(window, CollectVisible, list) : EnumWindows(CollectVisible, list);
    if (!className.empty())
        std::erase_if(windows, [&](HWND child) { return !EqualsNoCase(ClassOf(child), className); });
    return windows;
}

HWND Focused() {
    // GetFocus knows only the focus of the thread that calls it.
    return Ask(GetFocus);
}

std::string TextOf(HWND window) {
    return Ask([&] {
        std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
        // The room includes the terminating null; the text is then cut to the length really
        // copied, which may be less than announced.
        text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
        return WideToUtf8(text);
    });
}

SIZE ClientSize(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return {rect.right, rect.bottom};
}

void CloseByFrame(HWND window) {
    // Posted, not sent, so a question that the window asks on closing cannot block the caller
    // here.
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle();
}

void AnswerDialog(std::string_view title, int button) {
    const HWND dialog = WaitForWindow(title);
    // With a high word of zero this is the message of a clicked button.
    PostMessageW(dialog, WM_COMMAND, button, 0);
    WaitUntilClosed(dialog);
}

}  // namespace ui
