// A toolkit window: a tree of widgets under a root that fills the client area, and the routing of input
// to them. It belongs to the thread that made it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "uikit/ime_context.h"
#include "uikit/native_window.h"
#include "uikit/renderer.h"
#include "uikit/tooltips.h"
#include "uikit/widget.h"

namespace krsdk::ui {

// The data with which `dpi_changed` is routed.
struct dpi_change {
    extent client_pixels;
    resolution dpi;
};

// The widget itself or its nearest ancestor that is effectively enabled; null when there is none.
widget* nearest_usable(widget* start);

// Make the window before any button or other image on its thread: dropping files needs the thread's COM
// in the mode that a window gives it.
class window : public event_object {
public:
    window();
    ~window() override;

    // The window is made hidden. Throws kr_exception.
    void create(std::string title, const rect& bounds, window_flags flags = window_flags::none);
    bool is_created() const { return created_; }

    // Returns what end_modal was given, or 0 when the window was closed.
    int32_t show_modal();
    void end_modal(int32_t result);
    void hide();

    // Called for every WM_USER.
    virtual void on_user_message(LPARAM, WPARAM) {}

    widget& root() { return root_; }
    const widget& root() const { return root_; }
    native_window& native() { return native_; }
    const native_window& native() const { return native_; }
    // Null until the window is created.
    renderer* canvas() const { return renderer_.get(); }
    ime_context& ime() { return ime_; }
    tooltip_service& tooltips() { return tooltips_; }

    widget* focus_widget() const { return focus_; }
    widget* hover_widget() const { return hover_; }
    bool is_button_held() const { return button_held_; }
    point last_wheel_position() const { return last_wheel_position_; }
    void set_focus(widget* target, focus_reason reason);

    // The capture widget if there is one, or else the topmost visible widget at the position.
    widget* hit_test(point position);
    widget* widget_under_cursor();
    // Whether the enabled widget under the cursor, or the window, has a handler for the event.
    bool wants_at_cursor(event_id id);

    // Raises an input event on the widget that it concerns and then, as a rule, on the window.
    // `size_changed` is routed with a const extent*, and `dpi_changed` with a const dpi_change*.
    void route_event(event_id id, payload data = {}, payload extra = {});

    void paint_widget(widget& painted, const rect& update);

    void stop_animation(const widget& animated);
    void animation_tick();

    watched<window> owner;        // to be set before `create`
    widget* title_bar = nullptr;  // drags a window with a custom frame
    bool tab_navigation = true;
    bool invalidation_suppressed = false;

private:
    friend class widget;

    void start_animation(widget& animated);
    void forget(const widget& dying);

    // These say whether the event goes on to the window itself.
    bool route_to_widgets(event_id id, payload data, payload extra);
    bool route_mouse_up(payload button);
    bool route_press(event_id id, payload button);
    bool route_wheel(payload turn);
    bool route_mouse_move();

    void route_mouse_leave();
    void route_drag(drag_kind kind, payload files);
    void resize_root(extent size);
    void move_focus(bool backwards);

    native_window native_;
    std::unique_ptr<renderer> renderer_;
    ime_context ime_;
    tooltip_service tooltips_;
    widget* focus_ = nullptr;
    widget* hover_ = nullptr;
    widget* drag_target_ = nullptr;
    std::vector<widget*> focus_order_;
    std::vector<widget*> animated_;
    int32_t modal_result_ = 0;
    point last_wheel_position_;
    bool created_ = false;
    bool last_click_double_ = false;
    bool button_held_ = false;
    widget root_;  // last, since a widget calls on its window as it goes
};

}  // namespace krsdk::ui
