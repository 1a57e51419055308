// The mouse cursor: its shape, its position and the widget that holds it. There is one for the process.
#pragma once

#include "uikit/dpi.h"
#include "uikit/geometry.h"

namespace krsdk::ui {

class widget;
class window;

enum class cursor_shape {
    arrow,
    cross,
    size_west_east,
    size_north_south,
    size_diagonal,
    i_beam,
    hand,
    size_northwest_southeast,
    size_northeast_southwest,
};

void set_cursor(cursor_shape shape);

// The resolution at which the cursor's position is read: that of the window it last moved over.
void set_cursor_resolution(resolution dpi);

point cursor_screen_pixels();
// In the logical units of the window's client area.
point cursor_in_window(const window& reference);
// In the widget's own coordinates; on the screen for null, or for a widget without a window.
point cursor_position(const widget* reference);

// The widget that gets all mouse input, if any. It is always enabled and visible: a widget that stops
// being either lets go.
widget* capture_widget();
void capture_mouse(widget& holder);
// Ends the capture, and a drag lock with it, if this widget holds it.
void release_mouse(const widget& holder);

// Hides the cursor and pins it where it is, while the position reported goes on following the mouse:
// a drag that no screen edge stops. For the capture widget to call.
void lock_drag();

}  // namespace krsdk::ui
