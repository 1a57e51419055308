/*
 * Creates, places, shows and destroys the Win32 window behind a toolkit window, and runs its modal
 * loop. The handle's user data points back to this object from the end of `create` until
 * `disconnect`, which bounds the time in which messages reach it. Sizes are converted through
 * `dpi_`, which may change in the middle of a call when a move crosses monitors. Showing, focusing
 * and dispatching can run handlers that destroy the window, so the modal methods keep a `watched`
 * to notice it.
 */
#include "uikit/native_window.h"

#include <wtsapi32.h>

#include <algorithm>
#include <utility>

#include "framework/system/text.h"
#include "uikit/cursor.h"
#include "uikit/window.h"

namespace krsdk::ui {

namespace {

// `start_timer` takes no interval, so each widget timer ticks twice a second.
constexpr UINT widget_timer_ms = 500;

}  // namespace

const wchar_t* native_window::window_class() {
    // Runs once, so later calls reuse the class, and the returned pointer stays valid. A taken
    // name gets zeros added until it is free: the second module to register gets
    // KRSDK_WINDOW_CLASS0.
    static const std::wstring registered = [] {
        // Other modules in the process may carry the toolkit too, each with a procedure of its own.
        const HINSTANCE process = GetModuleHandleW(nullptr);
        std::wstring name = L"KRSDK_WINDOW_CLASS";
        for (WNDCLASSW taken; GetClassInfoW(process, name.c_str(), &taken);) name += L'0';
        const WNDCLASSW description{.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS,
                                    .lpfnWndProc = window_procedure,
                                    .hInstance = process,
                                    .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                    .lpszClassName = name.c_str()};
        RegisterClassW(&description);
        return name;
    }();
    return registered.c_str();
}

void native_window::create(const native_window* owner, const rect& logical, window_flags flags) {
    destroy();
    frame_ = window_frame(flags);
    // An assumption, as the window's own resolution is known only once it exists. It is corrected
    // below.
    dpi_ = screen_resolution();

    const dpi_functions& per_monitor = dpi_functions::instance();
    const rect outer = outer_for(logical);
    // A window takes on the thread's DPI awareness at its creation, so the awareness is changed
    // for this call only and then put back for the thread's other windows.
    const auto awareness = per_monitor.exchange_awareness(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    handle_ = CreateWindowExW(frame_.extended_style, window_class(), L"", frame_.style, outer.x, outer.y,
                              outer.width, outer.height, owner ? owner->handle_ : nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    per_monitor.exchange_awareness(awareness);
    if (!handle_) return;  // the renderer reports it

    // At a scale of 1.5 where 1 was assumed, a client area of 400 by 200 units needs 600 by 300
    // pixels, so the outer size is worked out again.
    if (const resolution own = per_monitor.of_window(handle_); own != dpi_) {
        dpi_ = own;
        set_outer(outer_for(logical), SWP_FRAMECHANGED);
    }
    // From here on messages can find this object; those sent during the creation could not.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    WTSRegisterSessionNotification(handle_, NOTIFY_FOR_THIS_SESSION);
    drop_target_.register_for(handle_);
    refresh_placements({});
    background_.reset(CreateSolidBrush(no_background));
    // Makes Windows ask for the client area again, now that this object can answer. The flags make
    // it ignore the empty rectangle.
    if (frame_.custom) set_outer({}, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE);
}

// The order matters: messages are cut off first, and the owner is enabled before the window goes,
// or Windows would activate some other window. `handle_` is already null while `DestroyWindow`
// runs.
void native_window::destroy() {
    if (!handle_) return;
    disconnect();
    WTSUnRegisterSessionNotification(handle_);
    return_to_owner();
    DestroyWindow(std::exchange(handle_, nullptr));
    background_.reset();
    // The Win32 timers end with their window. `last_timer_id_` counts on, so a later window does
    // not reuse their ids.
    timers_.clear();
    modal_ = shown_ = maximized_ = mouse_tracked_ = false;
}

void native_window::disconnect() {
    release_own_capture();
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    drop_target_.revoke();
}

void native_window::set_title(std::string title) {
    title_ = std::move(title);
    SetWindowTextW(handle_, Utf8ToWide(title_).c_str());
}

// The frame adds to the size only. The position is taken as that of the outer corner.
rect native_window::outer_for(const rect& logical) const {
    const rect client = dpi_.to_pixels(logical);
    return rect_at(client.position(), frame_.around(client.size()).size());
}

void native_window::set_outer(const rect& pixels, UINT options) {
    SetWindowPos(handle_, nullptr, pixels.x, pixels.y, pixels.width, pixels.height,
                 options | SWP_NOACTIVATE | SWP_NOZORDER);
}

// Moving can change `dpi_` before `set_outer` returns, as the messages are handled inside it. The
// size was then computed for the old resolution.
void native_window::set_size(const rect& placement) {
    maximized_ = false;
    pending_position_ = placement.position();
    resolution sized_at = dpi_;
    set_outer(rect_at(placement.position(), outer_for(placement).size()), 0);
    // The move may have taken the window to a monitor of another resolution.
    while (sized_at != dpi_) {
        // Noted before resizing, so that another change during this call brings one more round.
        // The position is left alone, as it was set by the first call.
        sized_at = dpi_;
        set_outer(outer_for(placement), SWP_NOMOVE);
    }
    pending_position_.reset();
}

void native_window::move_to(point screen_pixels) {
    set_outer(rect_at(screen_pixels, {}), SWP_NOSIZE);
}

// Without an owner, the primary screen is the ground. An owner at x 100 that is 1000 wide puts a
// client width of 400 at 100 + 300 = 400. The client size decides the middle, but the outer size
// is what is kept within the work area.
void native_window::center() {
    const HWND owner = GetWindow(handle_, GW_OWNER);
    RECT edges{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner) GetWindowRect(owner, &edges);
    const rect ground = to_rect(edges);
    const extent client = dpi_.to_pixels(client_rect().size());
    const point middle{ground.x + (ground.width - client.width) / 2,
                       ground.y + (ground.height - client.height) / 2};
    move_to(kept_within(rect_at(middle, outer_pixels().size()), to_rect(monitor_of(owner).rcWork), 1));
}

rect native_window::client_rect() const {
    rect margins = frame_.around({});
    // A maximized window reaches past the screen by its border on each side, and that part is cut
    // off. With a border of 8, an outer width of 1936 at x -8 gives 1920 pixels at x 0.
    if (frame_.custom && IsZoomed(handle_)) {
        const auto [width, height] = system_border();
        margins = {-width, -height, 2 * width, 2 * height};
    }
    const rect outer = outer_pixels();
    return rect_at({outer.x - margins.x, outer.y - margins.y},
                   dpi_.to_logical({outer.width - margins.width, outer.height - margins.height}));
}

extent native_window::client_pixels() const {
    RECT edges{};
    GetClientRect(handle_, &edges);
    return to_rect(edges).size();
}

rect native_window::outer_pixels() const {
    RECT edges{};
    GetWindowRect(handle_, &edges);
    return to_rect(edges);
}

void native_window::track_maximize(bool maximized) {
    // Skipped on the way into and out of the maximized state, so the placements from before
    // maximizing are kept.
    if (!maximized && !maximized_) refresh_placements(minimum_content_size);
    maximized_ = maximized;
}

void native_window::refresh_placements(extent minimum) {
    client_placement_ = client_rect();
    const rect outer = outer_pixels();
    const extent size = dpi_.to_logical(outer.size());
    // The minimum applies to the stored size alone; the window is not resized.
    restored_placement_ = {outer.x, outer.y, std::max(size.width, minimum.width),
                           std::max(size.height, minimum.height)};
}

void native_window::show_without_activating() {
    shown_ = true;
    ShowWindow(handle_, SW_SHOWNOACTIVATE);
    UpdateWindow(handle_);
}

void native_window::hide() {
    shown_ = false;
    withdraw();
}

// Leaves `shown_` as it is, unlike `hide`, so `close` does not change what `is_shown` answers.
void native_window::withdraw() {
    release_own_capture();
    if (IsWindowVisible(handle_)) ShowWindow(handle_, SW_HIDE);
}

void native_window::release_own_capture() {
    const widget* holder = capture_widget();
    // The capture may belong to a widget of another window, which keeps it.
    if (holder && holder->hosting_window() == &window_) release_mouse(*holder);
}

void native_window::run_modal() {
    // Handlers may destroy the window and this object with it, after which no member may be
    // touched.
    const watched alive(&window_);
    // The owner is enabled again by `close` or `destroy`, whichever ends the loop.
    if (const HWND owner = modal_owner()) EnableWindow(owner, FALSE);
    if (!IsWindowVisible(handle_)) {
        ShowWindow(handle_, SW_SHOW);
        if (alive) UpdateWindow(handle_);
    }
    if (!alive) return;  // showing raises focus and paint events
    modal_ = true;
    window_.raise(event_id::modal_started);

    // Asked again before waiting: if the peek ended the loop, `WaitMessage` would block until some
    // unrelated message came.
    const auto running = [&] { return alive && modal_; };
    while (running()) {
        // A message sent from another thread is handled inside the peek, and may end the loop.
        if (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (alive) preview(message);
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else if (running()) {
            WaitMessage();
        }
    }
}

// Runs before `TranslateMessage`, because the input method can tell the real key only until then.
void native_window::preview(const MSG& message) {
    if (message.message == WM_KEYDOWN && window_.ime().is_composing())
        window_.ime().record_key(ImmGetVirtualKey(handle_));
    if (message.message == WM_QUIT) {  // meant for the loop around this one
        // Posted again with its exit code, so that nested modal loops end one after the other. The
        // forced close asks no handler.
        PostQuitMessage(static_cast<int>(message.wParam));
        close(/*force=*/true);
    }
}

void native_window::close(bool force) {
    if (!force && window_.raise(event_id::close_requested)) return;
    const watched alive(&window_);
    // The owner is enabled before this window hides, so that activation can return to it. Focusing
    // it runs handlers, hence the check before `withdraw`.
    modal_ = false;
    return_to_owner();
    if (alive) withdraw();
}

HWND native_window::modal_owner() const {
    const HWND owner = GetWindow(handle_, GW_OWNER);
    // The desktop is never treated as an owner, so it is neither disabled nor focused.
    return owner == GetDesktopWindow() ? nullptr : owner;
}

void native_window::return_to_owner() {
    const HWND owner = modal_owner();
    if (!owner) return;
    // A disabled window cannot take the focus, so enabling comes first.
    EnableWindow(owner, TRUE);
    SetFocus(owner);
}

void native_window::start_timer(widget& target, int32_t key, timer_mode mode) {
    // A second start for the same widget and key changes nothing: the running timer keeps its mode
    // and its rhythm.
    for (const auto& [id, running] : timers_)
        if (running.target == &target && running.key == key) return;
    timers_[++last_timer_id_] = {&target, key, mode};
    SetTimer(handle_, last_timer_id_, widget_timer_ms, nullptr);
}

void native_window::stop_timer(const widget& target, int32_t key) {
    stop_timers_if([&](const timer& running) { return running.target == &target && running.key == key; });
}

void native_window::stop_timers(const widget& target) {
    // The entries hold plain pointers, so a widget's timers have to be stopped before it is
    // destroyed.
    stop_timers_if([&](const timer& running) { return running.target == &target; });
}

void native_window::stop_timers_if(const std::function<bool(const timer&)>& matches) {
    std::erase_if(timers_, [&](const auto& entry) {
        if (!matches(entry.second)) return false;
        // A tick that is already posted still arrives. Its id no longer has an entry, and since
        // ids only count up, it is not taken for a newer timer's.
        KillTimer(handle_, entry.first);
        return true;
    });
}

void native_window::enable_ime(const rect& caret) {
    window_.ime().enable_ime(caret);
}

void native_window::disable_ime() {
    window_.ime().disable_ime();
}

}  // namespace krsdk::ui
