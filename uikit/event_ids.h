// The events that the toolkit raises, and what they carry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace krsdk::ui {

// The comments name an event's data. Events without one carry 0.
enum class event_id : uint32_t {
    mouse_up = 1,      // mouse_button
    mouse_down = 2,    // mouse_button
    double_click = 3,  // mouse_button
    mouse_wheel = 4,   // const double*: half the wheel's delta
    mouse_enter = 5,
    mouse_wheel_over = 6,  // as mouse_wheel
    mouse_leave = 7,
    mouse_move = 8,
    key_down = 9,           // virtual key
    key_down_message = 10,  // const key_message*
    key_up = 11,            // virtual key
    char_input = 12,        // UTF-16 unit
    paint = 13,
    paint_done = 14,
    size_changed = 15,  // of a widget, const extent*: its old size
    dpi_changed = 16,
    position_changed = 17,  // const point*: the old position
    timer = 19,             // the timer's key
    close_requested = 21,   // any handler for it keeps the window open
    created = 22,
    destroyed = 23,
    became_enabled = 26,
    became_disabled = 27,
    parent_size_changed = 28,  // const extent*: the parent's old size, or the size of a new parent
    parent_moved = 29,         // const point*: the parent's old position
    child_added = 30,          // widget*
    child_removed = 31,        // widget*
    parent_set = 32,           // widget*
    focus_gained = 44,         // focus_reason
    focus_lost = 45,           // focus_reason; extra is the widget* that takes the focus
    ancestors_visible = 46,
    ancestors_hidden = 47,
    became_visible = 48,
    became_hidden = 49,
    modal_started = 50,
    value_changed = 51,
    activated = 52,  // of a button, its toggle state
    cancelled = 53,
    files_dropped = 56,    // const path_list*, null but for a drop; extra is the drag_kind
    ime_composition = 57,  // composition_step
    style_changed = 58,    // const style_key*
    session_locked = 59,
    session_unlocked = 60,
};

enum class event_phase : int32_t { before = 0, after = 2 };

// A notice is what a check box or a text input tells of its content.
enum class event_aux : int32_t { notice = 0, usual = 1 };

enum class mouse_button { left, middle, right, first_extra, second_extra };
enum class focus_reason { click, tab, program };
enum class drag_kind { drop, over, left };
enum class composition_step { started, changed, result };

struct key_message {
    int32_t wparam;
    int32_t lparam;
};

using path_list = std::vector<std::wstring>;

}  // namespace krsdk::ui
