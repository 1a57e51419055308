/*
 * Creates top-level windows and runs them as modal dialogs. A constructor turns flags into window
 * styles, attaches a native window and enlists the object; WindowProc then finds the object from
 * the handle and handles a few messages itself. RunModal disables the nearest window above and
 * pumps messages until Close, CloseWith or the loss of the window ends the loop. Handlers run
 * inside that loop may delete the dialog or its owner, so both are held through weak references
 * and tested again after such calls. The list of windows lets a crash filter abandon those on the
 * stack.
 */
#include "framework/window.h"

#include <mutex>
#include <ranges>

#include "framework/native_window.h"
#include "framework/system/text.h"

namespace {

constexpr wchar_t kClassName[] = L"KRWINDOW";

// Every window object of ours, oldest first. Locked, since any thread may crash and look into it.
std::mutex gWindowsMutex;
std::vector<KRWindow*> gWindows;

void Enlist(KRWindow* window) {
    const std::scoped_lock lock(gWindowsMutex);
    gWindows.push_back(window);
}

void Delist(KRWindow* window) {
    const std::scoped_lock lock(gWindowsMutex);
    std::erase(gWindows, window);
}

KRWindow* NewestBetween(const void* low, const void* high) {
    const std::scoped_lock lock(gWindowsMutex);
    for (KRWindow* window : gWindows | std::views::reverse) {
        // std::less gives a total order even for pointers into unrelated objects, where a plain <
        // promises none. Both ends are exclusive.
        if (std::less<const void*>()(low, window) && std::less<const void*>()(window, high)) return window;
    }
    return nullptr;
}

struct WindowStyles {
    DWORD style;
    DWORD extended;
};

WindowStyles StylesFor(KRWindowFlags flags) {
    // A flag counts as set if adding it changes nothing: with flags 9, adding Resizable (1) leaves
    // 9, while adding TopMost (4) gives 13.
    const auto has = [flags](KRWindowFlags flag) { return (flags | flag) == flags; };
    WindowStyles styles{WS_CLIPCHILDREN, 0};
    if (has(KRWindowFlags::TopMost)) styles.extended |= WS_EX_TOPMOST;
    // Returns before the caption styles, so Resizable and MinimizeBox have no effect on a popup,
    // while TopMost, handled above, still does.
    if (has(KRWindowFlags::Popup)) return {styles.style | WS_POPUP, styles.extended};

    styles.style |= WS_CAPTION | WS_SYSMENU;
    if (has(KRWindowFlags::Resizable)) styles.style |= WS_THICKFRAME | WS_MAXIMIZEBOX;
    if (has(KRWindowFlags::MinimizeBox)) return {styles.style | WS_MINIMIZEBOX, styles.extended};
    return {styles.style, styles.extended | WS_EX_DLGMODALFRAME};
}

WindowStyles StylesOf(HWND window) {
    return {static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)),
            static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE))};
}

KRSize OuterSize(KRSize client, WindowStyles styles) {
    // The call widens this rectangle around the client area, so left and top can turn negative.
    // With a border of 8 on both sides, a client width of 300 becomes -8 to 308, hence 316.
    RECT rect{0, 0, client.width, client.height};
    AdjustWindowRectEx(&rect, styles.style, /*bMenu=*/FALSE, styles.extended);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

RECT WorkAreaNear(HWND window) {
    // The first member is the structure's size, which GetMonitorInfoW requires to be filled in.
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// What does not fit keeps its start in view, since that is where the caption is.
int32_t KeepWithin(int32_t start, int32_t length, int32_t low, int32_t high) {
    // With a length of 300 and a high end of 1920, a start of 1800 moves back to 1620.
    if (start + length > high) start = high - length;
    return start < low ? low + 1 : start;
}

KRWindow* NearestWindow(KRObject* object) {
    while (object && !dynamic_cast<KRWindow*>(object)) object = object->parent;
    return static_cast<KRWindow*>(object);
}

void GiveControlBack(KRWeak<KRWindow> owner) {
    // Enabling sends messages whose handlers may delete the owner, hence the second test. The
    // reference is taken by value because Close passes its own member, which may go away with the
    // window meanwhile.
    if (owner) owner->Enable(true);
    if (owner) owner->SetFocus();
}

// Takes one message from the queue, or waits for the next.
void PumpOnce(HWND dialog) {
    MSG message;
    // The null window takes messages for any window of this thread, so the others keep painting
    // while the dialog runs.
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // Looking into the queue delivers sent messages, and one of those may have closed the dialog.
        if (IsWindow(dialog)) WaitMessage();
    } else if (!IsDialogMessageW(dialog, &message)) {
        // Only for messages that IsDialogMessageW did not process; those it did, such as Tab
        // moving the focus, must not be dispatched again.
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

KRWindow::KRWindow(KRObject* parent, KRPoint position, KRSize size, std::string_view title,
                   KRWindowFlags flags)
    : KRObject(parent) {
    [[maybe_unused]] static const ATOM registered =
        RegisterWindowClass(kClassName, CS_HREDRAW | CS_VREDRAW, WindowProc);
    const WindowStyles styles = StylesFor(flags);
    minimumSize = OuterSize(size, styles);
    const auto create =
        (flags | KRWindowFlags::DpiAware) == flags ? CreateNativeWindow : CreateWindowDpiUnaware;
    // The converted title is a temporary that lives until this whole statement ends, so its
    // pointer holds throughout the creation.
    Attach(create({.className = kClassName,
                   .title = Utf8ToWide(title).c_str(),
                   .style = styles.style,
                   .extendedStyle = styles.extended,
                   .bounds = KRRect::At(position, minimumSize),
                   .parent = parent ? parent->hwnd : nullptr}));
    Enlist(this);
}

KRWindow::KRWindow(HWND adopted) : KRObject(nullptr) {
    hwnd = adopted;
    // Marked as destroyed from the start, since the handle belongs to the host. The object is not
    // enlisted either, so AbandonThoseOnStack never meets it.
    destroyed = true;
}

KRWindow::~KRWindow() {
    Delist(this);
    ReleaseOwner();
}

void KRWindow::AbandonThoseOnStack(const void* guard) {
    // The stack grows downwards, so windows made after the guard lie below it and above this
    // function's frame. Windows on the heap or on other threads' stacks fall outside that range.
    while (KRWindow* window = NewestBetween(__builtin_frame_address(0), guard)) {
        // Must come off the list in each pass, or the search would find the same window forever.
        Delist(window);
        window->ReleaseOwner();
        window->Abandon();
    }
}

// For a modal loop that is left without Close.
void KRWindow::ReleaseOwner() {
    // The exchange clears the flag, so a second call does nothing.
    if (std::exchange(modalRunning_, false) && disabledOwner_) disabledOwner_->Enable(true);
}

KRPoint KRWindow::GetPosition() const {
    return GetScreenBounds(hwnd).Position();
}

void KRWindow::SetPosition(KRPoint position) {
    MoveAndUpdate(hwnd, KRRect::At(position, GetScreenBounds(hwnd).Size()));
}

KRSize KRWindow::GetSize() const {
    return GetClientSize(hwnd);
}

void KRWindow::SetSize(KRSize size) {
    // The size given is that of the client area, so the frame is added from the window's present
    // styles.
    MoveAndUpdate(hwnd, KRRect::At(GetPosition(), OuterSize(size, StylesOf(hwnd))));
}

void KRWindow::CenterOnParent() {
    const HWND reference = parent ? parent->hwnd : nullptr;
    const KRRect area = reference
                            ? GetScreenBounds(reference)
                            : KRRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const RECT work = WorkAreaNear(reference ? reference : hwnd);
    const KRSize client = GetSize();
    const KRSize outer = OuterSize(client, StylesOf(hwnd));
    SetPosition(
        {KeepWithin(area.x + (area.width - client.width) / 2, outer.width, work.left, work.right),
         KeepWithin(area.y + (area.height - client.height) / 2, outer.height, work.top, work.bottom)});
}

int32_t KRWindow::RunModal() {
    if (!hwnd) return kCancel;
    const KRWeak self(this);
    const KRWeak owner(NearestWindow(parent));
    disabledOwner_ = owner;
    // A plain Close leaves this as the answer; closing by the frame goes through CloseWith and
    // overwrites it.
    modalResult = kOk;
    modalRunning_ = true;
    if (owner) owner->Enable(false);
    if (self) Show(true);

    while (self && modalRunning_ && hwnd) PumpOnce(hwnd);

    // Close has already enabled the owner. This serves a loop that ended because the window went
    // away without it.
    if (owner && !owner->IsEnabled()) GiveControlBack(owner);
    // A window that was deleted, or went down with its owner, has not been answered.
    if (!self) return kCancel;
    // Still set only if nobody called Close, so whatever stands in `modalResult` is no answer.
    if (std::exchange(modalRunning_, false)) modalResult = kCancel;
    return modalResult;
}

void KRWindow::Close() {
    const KRWeak self(this);
    // Before the window goes, or Windows would activate another program.
    if (std::exchange(modalRunning_, false)) GiveControlBack(disabledOwner_);
    if (self) KRObject::Close();
}

void KRWindow::CloseWith(int32_t result) {
    modalResult = result;
    Close();
}

LRESULT KRWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Creation sends messages before the constructor can attach the handle; with no object found
    // they get the default treatment.
    const KRWeak self(static_cast<KRWindow*>(FromWindow(window)));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_CLOSE:
        // CanClose may run code that deletes the window, so `self` is tested again. Returning 0
        // keeps the default procedure from destroying the window by itself.
        if (self->CanClose() && self) self->CloseWith(kCancel);
        return 0;
    // Claims that the background is erased, which avoids flicker but leaves painting to cover the
    // whole client area.
    case WM_ERASEBKGND: return 1;
    case WM_GETMINMAXINFO: {
        const KRSize minimum = self->GetMinimumSize();
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {minimum.width, minimum.height};
        return 0;
    }
    default: return self->HandleWithDefault(message, wParam, lParam);
    }
}
