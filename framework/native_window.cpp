#include "framework/native_window.h"

#include "framework/dpi.h"

namespace {

// Classes are registered for this module and not for the host's program, where they would outlive the
// module with a window procedure that is no longer there.
HINSTANCE ThisModule() {
    static const wchar_t inThisModule = 0;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       &inThisModule, &module);
    return module;
}

}  // namespace

ATOM RegisterWindowClass(const wchar_t* name, UINT style, WNDPROC procedure) {
    const WNDCLASSW windowClass{
        .style = style, .lpfnWndProc = procedure, .hInstance = ThisModule(), .lpszClassName = name};
    return RegisterClassW(&windowClass);
}

HWND CreateNativeWindow(const NativeWindowPlan& plan) {
    const auto [x, y, width, height] = plan.bounds;
    return CreateWindowExW(plan.extendedStyle, plan.className, plan.title, plan.style, x, y, width, height,
                           plan.parent, nullptr, ThisModule(), nullptr);
}

HWND CreateWindowDpiUnaware(const NativeWindowPlan& plan) {
    const DpiUnawareScope unaware;
    return CreateNativeWindow(plan);
}

KRRect GetScreenBounds(HWND window) {
    RECT rect;
    if (!window || !GetWindowRect(window, &rect)) return {};
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

KRSize GetClientSize(HWND window) {
    RECT rect;
    if (!window || !GetClientRect(window, &rect)) return {};
    return {rect.right, rect.bottom};
}

void MoveAndUpdate(HWND window, KRRect bounds) {
    if (!window) return;
    MoveWindow(window, bounds.x, bounds.y, bounds.width, bounds.height, /*bRepaint=*/TRUE);
    UpdateWindow(window);
}
