// The OpenGL context that the host had current on this thread when it sent the command, if any.
#pragma once

#include <windows.h>

struct HostGlContext {
    HDC device = wglGetCurrentDC();
    HGLRC context = wglGetCurrentContext();

    void Restore() const { wglMakeCurrent(device, context); }
};
