#include "uikit/dpi.h"

#include "uikit/system_function.h"

namespace krsdk::ui {

namespace {

template <typename Function>
void look_up(Function& function, const char* name) {
    function = system_function<Function>(L"User32.dll", name);
}

}  // namespace

resolution screen_resolution() {
    const HDC screen = GetDC(nullptr);
    if (!screen) return {};
    const resolution dpi{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    return dpi;
}

const dpi_functions& dpi_functions::instance() {
    static const dpi_functions functions = [] {
        dpi_functions found;
        look_up(found.get_thread_context, "GetThreadDpiAwarenessContext");
        look_up(found.set_thread_context, "SetThreadDpiAwarenessContext");
        look_up(found.get_window_dpi, "GetDpiForWindow");
        return found;
    }();
    return functions;
}

resolution dpi_functions::of_window(HWND handle) const {
    const int32_t dpi = complete() ? get_window_dpi(handle) : 0;
    return dpi > 0 ? resolution{dpi, dpi} : resolution{};
}

DPI_AWARENESS_CONTEXT dpi_functions::exchange_awareness(DPI_AWARENESS_CONTEXT context) const {
    if (!complete() || !context) return nullptr;
    const DPI_AWARENESS_CONTEXT previous = get_thread_context();
    set_thread_context(context);
    return previous;
}

}  // namespace krsdk::ui
