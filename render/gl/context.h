// The renderer's private OpenGL context, on a hidden window of its own.
#pragma once

#include <windows.h>

#include "render/renderer_state.h"

// Builds the context and all that lives in it, and leaves it current. The caller stores the result as the
// status, and calls ReleaseGl for anything but Usable.
[[nodiscard]] GpuStatus InitGl(RendererState& state, const PF_InData& in);

// Safe at any time, and never fails. A GPU frame in progress is lost; the status is left alone.
void ReleaseGl(RendererState& state);

// Makes the context that is current now, or none, current again at the end of its scope.
class RestoreGlContext {
public:
    RestoreGlContext() = default;
    RestoreGlContext(const RestoreGlContext&) = delete;
    RestoreGlContext& operator=(const RestoreGlContext&) = delete;
    ~RestoreGlContext();

private:
    HDC device_ = wglGetCurrentDC();
    HGLRC context_ = wglGetCurrentContext();
};

// False when there is no private context, or it cannot be had on this thread.
[[nodiscard]] bool MakePrivateContextCurrent(const RendererState& state);

// The private context for one scope. While this is false, a GL call would act on the host's context.
class PrivateGlContext {
public:
    explicit PrivateGlContext(const RendererState& state) : current_(MakePrivateContextCurrent(state)) {}
    explicit operator bool() const { return current_; }

private:
    RestoreGlContext previous_;
    bool current_;
};
