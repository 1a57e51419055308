#include "uikit/window_frame.h"

#include <shellapi.h>

#include <algorithm>

#include "uikit/dpi.h"

namespace krsdk::ui {

window_frame::window_frame(window_flags flags) {
    using enum window_flags;
    const auto has = [flags](window_flags flag) { return (flags | flag) == flags; };
    if (has(child)) {
        style |= WS_CHILD;
        return;
    }
    custom = has(popup | custom_frame);
    resize_borders = custom && has(resizable);
    if (has(popup))
        style |= custom ? WS_OVERLAPPEDWINDOW : WS_POPUP;
    else
        style |= has(no_system_menu) ? WS_CAPTION : WS_CAPTION | WS_SYSMENU;
    if (has(resizable)) style |= WS_THICKFRAME;
    if (has(minimize_box)) style |= WS_MINIMIZEBOX;
    if (has(maximize_box)) style |= WS_MAXIMIZEBOX;
    if (has(topmost)) extended_style |= WS_EX_TOPMOST;
    if (has(dialog_frame)) extended_style |= WS_EX_DLGMODALFRAME;
}

rect window_frame::around(extent client) const {
    RECT edges{0, 0, client.width, client.height};
    if (!custom) AdjustWindowRectEx(&edges, style, /*menu=*/FALSE, extended_style);
    return to_rect(edges);
}

extent system_border() {
    const int32_t padding = GetSystemMetrics(SM_CXPADDEDBORDER);
    return {padding + GetSystemMetrics(SM_CXFRAME), padding + GetSystemMetrics(SM_CYFRAME)};
}

std::optional<LRESULT> resize_border_at(const rect& outer, extent border, point position) {
    constexpr std::optional<LRESULT> parts[3][3] = {{HTTOPLEFT, HTTOP, HTTOPRIGHT},
                                                    {HTLEFT, std::nullopt, HTRIGHT},
                                                    {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}};
    const auto third = [](int32_t offset, int32_t length, int32_t thickness) {
        return offset < thickness ? 0 : offset < length - thickness ? 1 : 2;
    };
    return parts[third(position.y - outer.y, outer.height, border.height)]
                [third(position.x - outer.x, outer.width, border.width)];
}

RECT maximized_client(const RECT& outer, RECT proposed, const RECT& primary_monitor,
                      const std::function<bool(UINT edge)>& hides_taskbar) {
    proposed.top = outer.top + (outer.bottom - proposed.bottom);
    if (!EqualRect(&proposed, &primary_monitor) || to_rect(primary_monitor).position() != point{})
        return proposed;
    if (hides_taskbar(ABE_BOTTOM))
        --proposed.bottom;
    else if (hides_taskbar(ABE_LEFT))
        ++proposed.left;
    else if (hides_taskbar(ABE_TOP))
        ++proposed.top;
    else if (hides_taskbar(ABE_RIGHT))
        --proposed.right;
    return proposed;
}

MONITORINFO monitor_of(HWND handle) {
    MONITORINFO info{.cbSize = sizeof info};
    GetMonitorInfoW(handle ? MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST)
                           : MonitorFromPoint({}, MONITOR_DEFAULTTOPRIMARY),
                    &info);
    return info;
}

point kept_within(const rect& outer, const rect& work_area, int32_t inset) {
    const int32_t x = std::min(outer.x, work_area.right() - outer.width);
    const int32_t y = std::min(outer.y, work_area.bottom() - outer.height);
    return {x < work_area.x ? work_area.x + inset : x, y < work_area.y ? work_area.y + inset : y};
}

}  // namespace krsdk::ui
