// How Win32 messages become the toolkit's events.
#include <windows.h>

#include <shellapi.h>
#include <windowsx.h>

#include "uikit/cursor.h"
#include "uikit/native_window.h"
#include "uikit/window.h"

namespace krsdk::ui {

namespace {

constexpr std::nullopt_t left_to_system = std::nullopt;

mouse_button extra_button(WPARAM wparam) {
    return GET_XBUTTON_WPARAM(wparam) == XBUTTON1 ? mouse_button::first_extra : mouse_button::second_extra;
}

bool hides_taskbar(UINT edge) {
    APPBARDATA bar{.cbSize = sizeof bar, .uEdge = edge};
    return SHAppBarMessage(ABM_GETAUTOHIDEBAR, &bar) != 0;
}

std::optional<LRESULT> erase_background(HWND handle, HDC surface, HBRUSH brush) {
    LOGBRUSH description;
    if (!GetObjectW(brush, sizeof description, &description) || description.lbColor == no_background)
        return left_to_system;
    RECT client{};
    GetClientRect(handle, &client);
    FillRect(surface, &client, brush);
    return 1;
}

}  // namespace

LRESULT CALLBACK native_window::window_procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    if (auto* self = reinterpret_cast<native_window*>(GetWindowLongPtrW(handle, GWLP_USERDATA))) {
        const watched alive(&self->window_);
        for (const auto handler : {&native_window::on_message, &native_window::on_frame_message,
                                   &native_window::on_keyboard_message, &native_window::on_mouse_message}) {
            if (const auto answer = (self->*handler)(message, wparam, lparam)) return *answer;
            if (!alive) return 0;
        }
    }
    return DefWindowProcW(handle, message, wparam, lparam);
}

std::optional<LRESULT> native_window::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_PAINT: on_paint(); return 0;
    case WM_ERASEBKGND: return erase_background(handle_, reinterpret_cast<HDC>(wparam), background_.get());
    case WM_CLOSE: modal_ ? close(/*force=*/false) : hide(); return 1;
    case WM_TIMER: on_timer(wparam); return 0;
    case WM_USER: window_.on_user_message(lparam, wparam); return 0;
    case WM_COMMAND: return 0;
    case WM_WTSSESSION_CHANGE:
        if (wparam == WTS_SESSION_LOCK) window_.route_event(event_id::session_locked);
        if (wparam == WTS_SESSION_UNLOCK) window_.route_event(event_id::session_unlocked);
        return 0;
    default: return left_to_system;
    }
}

std::optional<LRESULT> native_window::on_frame_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_MOVE: return 0;
    case WM_SIZE: on_size(wparam, {LOWORD(lparam), HIWORD(lparam)}); return 0;
    case WM_GETMINMAXINFO: on_size_limits(*reinterpret_cast<MINMAXINFO*>(lparam)); return 0;
    case WM_DPICHANGED:
        on_dpi_changed({LOWORD(wparam), HIWORD(wparam)}, to_rect(*reinterpret_cast<const RECT*>(lparam)));
        return 0;
    }
    if (!frame_.custom) return left_to_system;
    switch (message) {
    case WM_NCCALCSIZE: on_custom_client_size(wparam, lparam); return 0;
    case WM_NCHITTEST: return on_custom_hit_test({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
    case WM_NCACTIVATE: return DefWindowProcW(handle_, message, wparam, /*no repaint=*/-1);
    default: return left_to_system;
    }
}

std::optional<LRESULT> native_window::on_keyboard_message(UINT message, WPARAM wparam, LPARAM lparam) {
    ime_context& ime = window_.ime();
    switch (message) {
    case WM_SETFOCUS: window_.route_event(event_id::focus_gained); return 0;
    case WM_KILLFOCUS: window_.route_event(event_id::focus_lost); return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        const watched alive(&window_);
        const key_message key{static_cast<int32_t>(wparam), static_cast<int32_t>(lparam)};
        window_.route_event(event_id::key_down, wparam);
        if (alive) window_.route_event(event_id::key_down_message, &key);
        return 0;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: window_.route_event(event_id::key_up, wparam); return 0;
    case WM_CHAR: window_.route_event(event_id::char_input, wparam); return 0;
    case WM_MENUCHAR: return LOWORD(wparam) == ' ' ? 0 : MAKELRESULT(0, MNC_CLOSE);
    case WM_INPUTLANGCHANGE: ime.on_input_language(GetKeyboardLayout(0)); return left_to_system;
    case WM_IME_STARTCOMPOSITION: ime.on_start_composition(); return 0;
    case WM_IME_COMPOSITION: ime.on_composition(lparam, read_ime(handle_)); return 0;
    case WM_IME_ENDCOMPOSITION: ime.on_end_composition(lparam, read_ime(handle_)); return left_to_system;
    case WM_IME_SETCONTEXT:  // the text input draws the composition itself
        return DefWindowProcW(handle_, message, wparam, lparam & ~LPARAM{ISC_SHOWUICOMPOSITIONWINDOW});
    default: return left_to_system;
    }
}

std::optional<LRESULT> native_window::on_mouse_message(UINT message, WPARAM wparam, LPARAM lparam) {
    using enum mouse_button;
    switch (message) {
    case WM_MOUSEMOVE: return on_mouse_move();
    case WM_LBUTTONDOWN: window_.route_event(event_id::mouse_down, left); break;
    case WM_MBUTTONDOWN: window_.route_event(event_id::mouse_down, middle); break;
    case WM_RBUTTONDOWN: window_.route_event(event_id::mouse_down, right); break;
    case WM_XBUTTONDOWN: window_.route_event(event_id::mouse_down, extra_button(wparam)); break;
    case WM_LBUTTONUP: window_.route_event(event_id::mouse_up, left); break;
    case WM_MBUTTONUP: window_.route_event(event_id::mouse_up, middle); break;
    case WM_RBUTTONUP: window_.route_event(event_id::mouse_up, right); break;
    case WM_XBUTTONUP: window_.route_event(event_id::mouse_up, extra_button(wparam)); break;
    case WM_LBUTTONDBLCLK: on_double_click(left); break;
    case WM_MBUTTONDBLCLK: on_double_click(middle); break;
    case WM_RBUTTONDBLCLK: on_double_click(right); break;
    case WM_MOUSEWHEEL: {
        const double turn = GET_WHEEL_DELTA_WPARAM(wparam) * 0.5;
        window_.route_event(event_id::mouse_wheel, &turn);
        break;
    }
    case WM_MOUSELEAVE:
        mouse_tracked_ = false;
        window_.route_event(event_id::mouse_leave);
        break;
    case WM_CAPTURECHANGED:  // the release that the capture widget waits for will not come
        if (reinterpret_cast<HWND>(lparam) != handle_) release_own_capture();
        break;
    case WM_SETCURSOR:  // over the content, widgets choose the cursor
        if (!mouse_tracked_) DefWindowProcW(handle_, message, wparam, lparam);
        break;
    default: return left_to_system;
    }
    return 0;
}

void native_window::on_paint() {
    RECT stale;
    if (!GetUpdateRect(handle_, &stale, FALSE)) return;
    const HWND handle = handle_;
    window_.paint_widget(window_.root(), to_rect(stale));
    ValidateRect(handle, &stale);
}

void native_window::on_timer(UINT_PTR id) {
    if (id == tooltip_timer) return window_.tooltips().tooltip_tick();
    if (id == animation_timer) return window_.animation_tick();
    const auto found = timers_.find(id);
    if (found == timers_.end()) return;
    const timer expired = found->second;
    if (expired.mode == timer_mode::one_shot) stop_timer(*expired.target, expired.key);
    expired.target->raise(event_id::timer, expired.key);
}

void native_window::on_size(WPARAM kind, extent pixels) {
    if (kind == SIZE_MAXIMIZED) track_maximize(true);
    if (kind == SIZE_RESTORED) track_maximize(false);
    if (window_.is_created()) window_.canvas()->resize(pixels, dpi_);
    const extent logical = dpi_.to_logical(pixels);
    window_.route_event(event_id::size_changed, &logical);
}

void native_window::on_size_limits(MINMAXINFO& limits) {
    const auto tracked_size = [this](extent content) {
        const extent pixels = dpi_.to_pixels(dpi_.to_logical(frame_.around(content).size()));
        return POINT{pixels.width, pixels.height};
    };
    limits.ptMinTrackSize = tracked_size(minimum_content_size);
    limits.ptMaxTrackSize = tracked_size(maximum_content_size);
    if (IsZoomed(handle_)) track_maximize(false);
}

void native_window::on_dpi_changed(resolution dpi, const rect& suggested) {
    const watched alive(&window_);
    dpi_ = dpi;
    set_outer(rect_at(pending_position_.value_or(suggested.position()), suggested.size()), SWP_FRAMECHANGED);
    if (!alive) return;
    // The suggested size includes the frame, which is none of the renderer's or the root's.
    const dpi_change change{client_pixels(), dpi};
    window_.route_event(event_id::dpi_changed, &change);
    if (!alive || !frame_.custom || !IsZoomed(handle_)) return;
    maximized_ = false;
    SendMessageW(handle_, WM_SYSCOMMAND, SC_RESTORE, 0);
    SendMessageW(handle_, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    maximized_ = true;
}

void native_window::on_custom_client_size(WPARAM wparam, LPARAM lparam) {
    RECT& area = *reinterpret_cast<RECT*>(lparam);  // both forms of the message begin with it
    const RECT outer = area;
    DefWindowProcW(handle_, WM_NCCALCSIZE, wparam, lparam);
    area = IsZoomed(handle_) ? maximized_client(outer, area, monitor_of(nullptr).rcMonitor, hides_taskbar)
                             : outer;
}

std::optional<LRESULT> native_window::on_custom_hit_test(point screen_pixels) {
    const extent border = system_border();
    if (border.width == 0 || border.height == 0) return left_to_system;
    if (frame_.resize_borders)
        if (const auto part = resize_border_at(outer_pixels(), border, screen_pixels)) return part;
    const widget* under = nearest_usable(window_.widget_under_cursor());
    return under && under == window_.title_bar ? HTCAPTION : HTCLIENT;
}

LRESULT native_window::on_mouse_move() {
    set_cursor_resolution(dpi_functions::instance().of_window(handle_));
    if (mouse_tracked_) {
        window_.route_event(event_id::mouse_move);
        return 0;
    }
    TRACKMOUSEEVENT tracking{.cbSize = sizeof tracking, .dwFlags = TME_LEAVE, .hwndTrack = handle_};
    TrackMouseEvent(&tracking);
    mouse_tracked_ = true;
    return 1;
}

void native_window::on_double_click(mouse_button button) {
    const bool wanted = window_.wants_at_cursor(event_id::double_click);
    window_.route_event(wanted ? event_id::double_click : event_id::mouse_down, button);
}

}  // namespace krsdk::ui
