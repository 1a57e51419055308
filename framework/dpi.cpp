#include "framework/dpi.h"

#include <bit>

DPI_AWARENESS_CONTEXT SetDpiAwarenessContext(DPI_AWARENESS_CONTEXT context) {
    // The module imports User32, so the address holds for as long as this code is loaded.
    static const auto setContext = std::bit_cast<decltype(&SetThreadDpiAwarenessContext)>(
        GetProcAddress(GetModuleHandleW(L"User32.dll"), "SetThreadDpiAwarenessContext"));
    return setContext ? setContext(context) : nullptr;
}
