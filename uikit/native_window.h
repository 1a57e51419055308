// The Win32 side of a toolkit window: its handle, its place on the screen, its timers and its messages.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>

#include "framework/system/owners.h"
#include "uikit/dpi.h"
#include "uikit/drop_target.h"
#include "uikit/events.h"
#include "uikit/window_frame.h"

namespace krsdk::ui {

class widget;
class window;

// The window's own timers. Those of widgets count up from 1.
constexpr UINT_PTR tooltip_timer = -1;
constexpr UINT_PTR animation_timer = -2;

enum class timer_mode { repeating, one_shot };

// Placements are a position in screen pixels with a size in logical units.
class native_window : private non_copyable_non_moveable {
public:
    explicit native_window(window& served) : window_(served), drop_target_(served) {}
    ~native_window() { destroy(); }

    // Replaces the Win32 window that there may be.
    void create(const native_window* owner, const rect& logical, window_flags flags);
    void destroy();
    // Stops passing messages on, to a window that is being taken apart.
    void disconnect();
    HWND handle() const { return handle_; }
    resolution dpi() const { return dpi_; }
    native_drop_target& drop_target() { return drop_target_; }

    const std::string& title() const { return title_; }
    void set_title(std::string title);

    void set_size(const rect& placement);
    void move_to(point screen_pixels);
    // Centres the window on its owner or on the screen, within the work area.
    void center();
    rect client_rect() const;
    extent client_pixels() const;
    rect outer_pixels() const;

    void track_maximize(bool maximized);
    bool is_maximized() const { return maximized_; }
    const rect& client_placement() const { return client_placement_; }
    const rect& restored_placement() const { return restored_placement_; }

    void show_without_activating();
    bool is_shown() const { return shown_; }
    void hide();

    // Shows the window over its disabled owner, and dispatches messages until it is closed.
    void run_modal();
    bool is_modal() const { return modal_; }
    // Ends the modal loop and hides the window, which stays alive. Unless forced, a handler for
    // `close_requested` prevents it.
    void close(bool force);

    void start_timer(widget& target, int32_t key, timer_mode mode = timer_mode::repeating);
    void stop_timer(const widget& target, int32_t key);
    void stop_timers(const widget& target);

    void enable_ime(const rect& caret);
    void disable_ime();

    // The bounds of resizing by hand.
    extent minimum_content_size{0, 0};
    extent maximum_content_size{100'000, 100'000};

private:
    struct timer {
        widget* target;
        int32_t key;
        timer_mode mode;
    };

    static const wchar_t* window_class();
    static LRESULT CALLBACK window_procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);

    // These answer nothing for a message that is left to the default procedure.
    std::optional<LRESULT> on_message(UINT message, WPARAM wparam, LPARAM lparam);
    std::optional<LRESULT> on_frame_message(UINT message, WPARAM wparam, LPARAM lparam);
    std::optional<LRESULT> on_keyboard_message(UINT message, WPARAM wparam, LPARAM lparam);
    std::optional<LRESULT> on_mouse_message(UINT message, WPARAM wparam, LPARAM lparam);
    std::optional<LRESULT> on_custom_hit_test(point screen_pixels);
    void on_custom_client_size(WPARAM wparam, LPARAM lparam);
    void on_size(WPARAM kind, extent pixels);
    void on_size_limits(MINMAXINFO& limits);
    void on_dpi_changed(resolution dpi, const rect& suggested);
    void on_paint();
    void on_timer(UINT_PTR id);
    LRESULT on_mouse_move();
    void on_double_click(mouse_button button);

    rect outer_for(const rect& logical) const;
    void set_outer(const rect& pixels, UINT options);
    void refresh_placements(extent minimum);
    void preview(const MSG& message);
    void stop_timers_if(const std::function<bool(const timer&)>& matches);
    HWND modal_owner() const;
    void return_to_owner();
    void release_own_capture();
    void withdraw();

    window& window_;
    HWND handle_ = nullptr;
    Owned<HBRUSH, DeleteObject> background_;
    window_frame frame_;
    resolution dpi_;
    bool modal_ = false;
    bool shown_ = false;
    bool maximized_ = false;
    bool mouse_tracked_ = false;
    UINT_PTR last_timer_id_ = 0;
    std::map<UINT_PTR, timer> timers_;
    rect client_placement_{100, 100, 1024, 768};
    rect restored_placement_;
    std::optional<point> pending_position_;  // what a set_size in progress asked for
    native_drop_target drop_target_;
    std::string title_;
};

// A background of this colour is never painted.
constexpr COLORREF no_background = RGB(255, 0, 255);

}  // namespace krsdk::ui
