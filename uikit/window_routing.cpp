// Which widget gets which input. Any raise may destroy widgets or the window, hence the watched pointers.
#include <algorithm>
#include <ranges>
#include <utility>

#include "uikit/cursor.h"
#include "uikit/keyboard.h"
#include "uikit/window.h"

namespace krsdk::ui {

namespace {

template <typename Predicate>
widget* first_upwards(widget* start, Predicate matches) {
    while (start && !matches(*start)) start = start->parent();
    return start;
}

bool raise_if_usable(widget* target, event_id id, payload data = {}, payload extra = {}) {
    return target && target->is_usable() && target->raise(id, data, extra);
}

widget* topmost_at(widget& container, point position) {
    for (widget* child : container.children() | std::views::reverse)
        if (child->is_shown() && child->bounds_in_window().holds(position))
            return topmost_at(*child, position);
    return &container;
}

}  // namespace

widget* nearest_usable(widget* start) {
    return first_upwards(start, [](const widget& candidate) { return candidate.is_usable(); });
}

widget* window::hit_test(point position) {
    if (widget* holder = capture_widget()) return holder;
    return root_.is_shown() && root_.area().holds(position) ? topmost_at(root_, position) : nullptr;
}

widget* window::widget_under_cursor() {
    return hit_test(cursor_in_window(*this));
}

bool window::wants_at_cursor(event_id id) {
    const widget* under = widget_under_cursor();
    return (under && under->is_usable() && under->has_handler(id)) || has_handler(id);
}

void window::route_event(event_id id, payload data, payload extra) {
    const watched self(this);
    if (!route_to_widgets(id, data, extra) || !self) return;
    switch (id) {
    case event_id::size_changed:
    case event_id::dpi_changed: raise(id); break;
    case event_id::files_dropped: raise(id, data, extra); break;
    default: raise(id, data);
    }
    if (self && (id == event_id::mouse_down || id == event_id::double_click))
        last_click_double_ = id == event_id::double_click;
}

bool window::route_to_widgets(event_id id, payload data, payload extra) {
    using enum event_id;
    switch (id) {
    case mouse_up: return route_mouse_up(data);
    case mouse_down:
    case double_click: return route_press(id, data);
    case mouse_wheel: return route_wheel(data);
    case mouse_move: return route_mouse_move();
    case mouse_leave: route_mouse_leave(); return false;
    case char_input:
        if (data == L'\t' && tab_navigation) {
            move_focus(/*backwards=*/is_shift_down());
            return true;
        }
        [[fallthrough]];
    case key_down:
    case key_down_message:
    case key_up:
    case focus_gained:
    case focus_lost: raise_if_usable(focus_, id, data); return true;
    case ime_composition: raise_if_usable(focus_, id, data); return false;
    case size_changed: resize_root(*data.as<const extent*>()); return true;
    case dpi_changed: {
        const auto [pixels, dpi] = *data.as<const dpi_change*>();
        if (created_) renderer_->resize(pixels, dpi);
        resize_root(dpi.to_logical(pixels));
        return true;
    }
    case files_dropped: route_drag(extra.as<drag_kind>(), data); return true;
    case session_locked:
    case session_unlocked: return true;
    default: return false;
    }
}

bool window::route_mouse_up(payload button) {
    if (std::exchange(last_click_double_, false)) return false;
    const bool captured = capture_widget();
    raise_if_usable(widget_under_cursor(), event_id::mouse_up, button);
    return !captured;
}

bool window::route_press(event_id id, payload button) {
    if (widget* holder = capture_widget()) {
        holder->raise(id, button);
        return false;
    }
    const watched self(this);
    if (const watched under = widget_under_cursor(); under && under->is_usable()) {
        set_focus(under.get(), focus_reason::click);
        if (self && under && !under->raise(id, button)) {
            const auto collects = [](const widget& ancestor) { return ancestor.collects_clicks; };
            raise_if_usable(first_upwards(under->parent(), collects), id, button);
        }
    }
    if (!self) return false;
    button_held_ = true;
    tooltips_.hide();
    return true;
}

bool window::route_wheel(payload turn) {
    if (GetFocus() != native_.handle()) return false;
    const watched self(this);
    const watched under = widget_under_cursor();
    const auto listens = [](const widget& candidate) {
        return candidate.is_usable() && candidate.has_handler(event_id::mouse_wheel);
    };
    if (raise_if_usable(first_upwards(under.get(), listens), event_id::mouse_wheel, turn) && under)
        under->raise(event_id::mouse_wheel_over, turn);
    if (self) last_wheel_position_ = cursor_position(&root_);
    return true;
}

bool window::route_mouse_move() {
    if (widget* holder = capture_widget()) {
        holder->raise(event_id::mouse_move);
        return false;
    }
    const watched under = widget_under_cursor();
    if (under.get() == hover_) {
        raise_if_usable(nearest_usable(hover_), event_id::mouse_move);
        return true;
    }
    const watched self(this);
    raise_if_usable(nearest_usable(hover_), event_id::mouse_leave);
    raise_if_usable(nearest_usable(under.get()), event_id::mouse_enter);
    if (!self) return false;
    if (under.get() != nearest_usable(hover_)) button_held_ = false;
    hover_ = under.get();
    return true;
}

void window::route_mouse_leave() {
    button_held_ = false;
    raise_if_usable(nearest_usable(std::exchange(hover_, nullptr)), event_id::mouse_leave);
}

void window::route_drag(drag_kind kind, payload files) {
    constexpr event_id id = event_id::files_dropped;
    const watched under = widget_under_cursor();
    if (kind == drag_kind::drop) {
        drag_target_ = nullptr;  // so that it hears of the next drag too
        raise_if_usable(under.get(), id, files, kind);
    } else if (under.get() == drag_target_) {
        return;
    } else if (kind == drag_kind::over && under && under->is_usable()) {
        if (widget* previous = std::exchange(drag_target_, under.get()))
            previous->raise(id, {}, drag_kind::left);
        if (under) under->raise(id, {}, kind);
    } else if (kind == drag_kind::left && drag_target_ && drag_target_->is_usable()) {
        std::exchange(drag_target_, nullptr)->raise(id, {}, kind);
    }
}

void window::resize_root(extent size) {
    root_.lay_out_at(rect_at({}, size));
}

void window::set_focus(widget* target, focus_reason reason) {
    if (target == focus_) return;
    const watched self(this);
    const watched next(target);
    if (focus_) focus_->raise(event_id::focus_lost, reason, target);
    if (!self) return;
    focus_ = next.get();
    raise_if_usable(focus_, event_id::focus_gained, reason);
}

void window::move_focus(bool backwards) {
    if (!focus_) focus_ = &root_;
    const size_t count = focus_order_.size();
    size_t start = std::ranges::find(focus_order_, focus_) - focus_order_.begin();
    if (backwards && start < count) {
        // The inner part of a composite stands for the composite, which precedes it.
        size_t outer = start;
        while (outer > 0 && !focus_order_[outer]->focusable) --outer;
        if (focus_order_[outer]->focusable) start = outer;
    }
    for (size_t step = 1; step < count; ++step) {
        widget* candidate = focus_order_[(backwards ? start + count - step : start + step) % count];
        if (candidate != focus_ && candidate->focusable && candidate->is_usable() && candidate->is_shown())
            return set_focus(candidate, focus_reason::tab);
    }
}

}  // namespace krsdk::ui
