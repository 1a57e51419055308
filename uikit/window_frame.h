// What surrounds a window's content: the styles that creation flags stand for, and the arithmetic of a
// custom frame and of placing a window on a screen. All in pixels.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "uikit/geometry.h"

namespace krsdk::ui {

enum class window_flags : uint16_t {
    none = 0,
    popup = 0x01,
    no_system_menu = 0x02,
    resizable = 0x04,
    minimize_box = 0x08,
    maximize_box = 0x10,
    topmost = 0x20,
    custom_frame = 0x40,  // with `popup`: the whole window is client area
    child = 0x80,         // overrides all the others
    dialog_frame = 0x100,
};

constexpr window_flags operator|(window_flags a, window_flags b) {
    return static_cast<window_flags>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}

struct window_frame {
    explicit window_frame(window_flags flags = window_flags::none);

    // The window's rectangle around a client area at (0, 0).
    rect around(extent client) const;

    DWORD style = WS_CLIPCHILDREN;
    DWORD extended_style = 0;
    bool custom = false;
    bool resize_borders = false;
};

// The thickness of the system's resize border.
extent system_border();

// HTLEFT, HTTOPRIGHT and so on for a point within the border; nothing further in.
std::optional<LRESULT> resize_border_at(const rect& outer, extent border, point position);

// The client area of a maximised custom frame, from the one that the system proposes with a caption. One
// that would fill the primary monitor leaves a pixel free for a taskbar that hides on an edge (ABE_...).
RECT maximized_client(const RECT& outer, RECT proposed, const RECT& primary_monitor,
                      const std::function<bool(UINT edge)>& hides_taskbar);

// Of the monitor nearest to the window; of the primary one for null.
MONITORINFO monitor_of(HWND handle);

// Where a window goes so as to lie within the work area. One pushed in from the left or the top ends up
// `inset` pixels inside it.
point kept_within(const rect& outer, const rect& work_area, int32_t inset);

}  // namespace krsdk::ui
