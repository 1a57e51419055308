// Keeps the framework's coordinates in 96-DPI units, whatever the host's thread is set to.
#pragma once

#include <windows.h>

// Returns the context it replaced. On a system without per-thread contexts: null, and no change.
DPI_AWARENESS_CONTEXT SetDpiAwarenessContext(DPI_AWARENESS_CONTEXT context);

class [[nodiscard]] DpiUnawareScope {
public:
    DpiUnawareScope() : previous_(SetDpiAwarenessContext(DPI_AWARENESS_CONTEXT_UNAWARE)) {}
    DpiUnawareScope(const DpiUnawareScope&) = delete;
    DpiUnawareScope& operator=(const DpiUnawareScope&) = delete;
    ~DpiUnawareScope() { SetDpiAwarenessContext(previous_); }

private:
    DPI_AWARENESS_CONTEXT previous_;
};
