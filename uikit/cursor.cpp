#include "uikit/cursor.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "uikit/window.h"

namespace krsdk::ui {

namespace {

struct drag_lock {
    point anchor;  // screen pixels
    point offset;
};

constexpr int32_t drag_lock_slack = 2;  // pixels

widget* capturing = nullptr;
resolution cursor_dpi;
std::optional<drag_lock> locked_drag;

// Loaded on first use: while the module loads, the system's loader lock forbids calls into User32.
const auto& system_cursors() {
    static const auto cursors = [] {
        const std::array ids{IDC_ARROW, IDC_CROSS, IDC_SIZEWE,   IDC_SIZENS,  IDC_SIZENWSE,
                             IDC_IBEAM, IDC_HAND,  IDC_SIZENWSE, IDC_SIZENESW};
        std::array<HCURSOR, ids.size()> loaded;
        std::ranges::transform(ids, loaded.begin(), [](LPCWSTR id) { return LoadCursorW(nullptr, id); });
        return loaded;
    }();
    return cursors;
}

void pull_back(int32_t& position, int32_t anchor, int32_t& offset) {
    if (std::abs(position - anchor) < drag_lock_slack) return;
    offset += position - anchor;
    position = anchor;
}

// Where the cursor would be without the drag lock.
POINT followed_cursor() {
    const point real = cursor_screen_pixels();
    if (!locked_drag) return {real.x, real.y};
    auto& [anchor, offset] = *locked_drag;
    point held = real;
    pull_back(held.x, anchor.x, offset.x);
    pull_back(held.y, anchor.y, offset.y);
    if (held != real) SetCursorPos(held.x, held.y);
    return {held.x + offset.x, held.y + offset.y};
}

point to_logical(POINT pixels) {
    return {pixels.x * logical_dpi / cursor_dpi.x, pixels.y * logical_dpi / cursor_dpi.y};
}

void unlock_drag() {
    if (!locked_drag) return;
    locked_drag.reset();
    while (ShowCursor(TRUE) < 0) continue;
}

}  // namespace

void set_cursor(cursor_shape shape) {
    SetCursor(system_cursors()[static_cast<size_t>(shape)]);
}

void set_cursor_resolution(resolution dpi) {
    cursor_dpi = dpi;
}

point cursor_screen_pixels() {
    POINT position{};
    GetCursorPos(&position);
    return {position.x, position.y};
}

point cursor_in_window(const window& reference) {
    POINT position = followed_cursor();
    ScreenToClient(reference.native().handle(), &position);
    return to_logical(position);
}

point cursor_position(const widget* reference) {
    if (!reference || !reference->hosting_window()) return to_logical(followed_cursor());
    const point position = cursor_in_window(*reference->hosting_window());
    const auto [x, y, scale] = reference->mapping();
    return {nearest((position.x - x) / scale), nearest((position.y - y) / scale)};
}

widget* capture_widget() {
    return capturing;
}

void capture_mouse(widget& holder) {
    if (!holder.hosting_window() || !holder.is_usable() || !holder.is_shown()) return;
    capturing = &holder;
    SetCapture(holder.hosting_window()->native().handle());
}

void release_mouse(const widget& holder) {
    if (capturing != &holder) return;
    capturing = nullptr;
    unlock_drag();
    const window* hosting = holder.hosting_window();
    if (hosting && GetCapture() == hosting->native().handle()) ReleaseCapture();
}

void lock_drag() {
    if (locked_drag) return;
    locked_drag = {.anchor = cursor_screen_pixels()};
    ShowCursor(FALSE);
}

}  // namespace krsdk::ui
