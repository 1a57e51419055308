// Between logical units and the pixels of a monitor.
#pragma once

#include <windows.h>

#include "uikit/geometry.h"

namespace krsdk::ui {

constexpr int32_t logical_dpi = 96;

// Dots per inch.
struct resolution {
    int32_t x = logical_dpi;
    int32_t y = logical_dpi;

    extent to_pixels(extent size) const {
        return {MulDiv(size.width, x, logical_dpi), MulDiv(size.height, y, logical_dpi)};
    }
    rect to_pixels(const rect& area) const {
        return rect_at({MulDiv(area.x, x, logical_dpi), MulDiv(area.y, y, logical_dpi)},
                       to_pixels(area.size()));
    }
    extent to_logical(extent pixels) const {
        return {MulDiv(pixels.width, logical_dpi, x), MulDiv(pixels.height, logical_dpi, y)};
    }

    bool operator==(const resolution&) const = default;
};

resolution screen_resolution();

// The per-monitor entry points, which older systems lack.
struct dpi_functions {
    // The system's, looked up on first use.
    static const dpi_functions& instance();

    // 96 DPI without the entry points.
    resolution of_window(HWND handle) const;
    // Gives the thread another awareness and returns the one it had. Null, either way, stands for none.
    DPI_AWARENESS_CONTEXT exchange_awareness(DPI_AWARENESS_CONTEXT context) const;

    DPI_AWARENESS_CONTEXT(WINAPI* get_thread_context)() = nullptr;
    DPI_AWARENESS_CONTEXT(WINAPI* set_thread_context)(DPI_AWARENESS_CONTEXT) = nullptr;
    UINT(WINAPI* get_window_dpi)(HWND) = nullptr;

private:
    bool complete() const { return get_thread_context && set_thread_context && get_window_dpi; }
};

inline rect to_rect(const RECT& edges) {
    return {edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top};
}

inline RECT to_edges(const rect& area) {
    return {area.x, area.y, area.right(), area.bottom()};
}

}  // namespace krsdk::ui
