/*
 * Builds and tears down the private OpenGL context that GPU frames draw with. InitGl works in
 * stages, from window and context through driver functions and capabilities to shapes and
 * programs, and returns the status of the first stage that fails. Whatever a stage creates is
 * recorded in the state at once, so ReleaseGl can undo a build that stopped halfway. ReleaseGl
 * deletes the objects while the private context is current, puts the caller's context back, and
 * only then destroys the private one.
 */
#include "render/gl/context.h"

#include <glad/gl.h>

#include "framework/system/crash_guard.h"
#include "render/frame.h"
#include "render/gl/errors.h"
#include "render/gl/self_test.h"
#include "render/gl/shapes.h"
#include "render/gl/targets.h"

namespace {

using enum GpuStatus;

struct ProgramRow {
    // Names the member that receives the program, so that one loop can build all programs and
    // another delete them.
    GlProgram GlObjects::* slot;
    const char* vertexSource;
    const char* fragmentSource;
    GpuStatus failure;
};

// In the order in which they are built.
constexpr ProgramRow kPrograms[] = {
    {&GlObjects::glowProgram, "glow.vert", "glow.frag", GlowProgramFailed},
    {&GlObjects::circleProgram, "circle.vert", "circle.frag", CircleProgramFailed},
    {&GlObjects::streakProgram, "streak.vert", "streak.frag", StreakProgramFailed},
    {&GlObjects::irisProgram, "iris.vert", "iris.frag", IrisProgramFailed},
    {&GlObjects::customProgram, "custom.vert", "custom.frag", CustomProgramFailed},
    {&GlObjects::spikeProgram, "spike.vert", "spike.frag", SpikeProgramFailed},
    {&GlObjects::spikeBallProgram, "spike_ball.vert", "spike_ball.frag", SpikeBallProgramFailed},
    {&GlObjects::glintProgram, "glint.vert", "glint.frag", GlintProgramFailed},
    {&GlObjects::sparkleProgram, "sparkle.vert", "sparkle.frag", SparkleProgramFailed},
    {&GlObjects::hoopProgram, "hoop.vert", "hoop.frag", HoopProgramFailed},
    {&GlObjects::hoopLinesProgram, "hoop_lines.vert", "hoop_lines.frag", HoopLinesProgramFailed},
    {&GlObjects::colorizeProgram, "frame.vert", "colorize.frag", ColorizeProgramFailed},
    {&GlObjects::copyProgram, "frame.vert", "copy.frag", CopyProgramFailed},
    {&GlObjects::screenProgram, "frame.vert", "screen.frag", ScreenProgramFailed},
    {&GlObjects::lensTextureProgram, "frame.vert", "lens_texture.frag", LensTextureProgramFailed},
};

GpuStatus CreateContext(RendererState& state) {
    constexpr PIXELFORMATDESCRIPTOR kFormat = {
        .nSize = sizeof(PIXELFORMATDESCRIPTOR),
        .nVersion = 1,
        .dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER,
        .iPixelType = PFD_TYPE_RGBA,
        .cColorBits = 32,
    };
    // The window is created without WS_VISIBLE and is never shown. It exists because a WGL context
    // needs a device context, whose pixel format must be set before wglCreateContext.
    state.hwnd = CreateWindowExW(0, L"STATIC", L"", WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 10, 10, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!state.hwnd) return NoWindow;
    state.hdc = GetDC(state.hwnd);
    if (!state.hdc) return NoDeviceContext;
    const int format = ChoosePixelFormat(state.hdc, &kFormat);
    if (!format) return NoPixelFormat;
    if (!SetPixelFormat(state.hdc, format, &kFormat)) return PixelFormatRefused;
    state.hglrc = wglCreateContext(state.hdc);
    if (!state.hglrc) return NoContext;
    return MakePrivateContextCurrent(state) ? Usable : ContextNotCurrent;
}

// False when the driver does not even tell its version.
bool LoadDriver(RendererState& state) {
    // Needs a current context, since the loader looks up the functions through it.
    const bool loaded = gladLoaderLoadGL() != 0;
    const auto text = [](GLenum name) {
        // glGetString itself is null if the loader did not get that far; the strings are then left
        // empty.
        const GLubyte* characters = glGetString ? glGetString(name) : nullptr;
        return characters ? reinterpret_cast<const char*>(characters) : "";
    };
    state.glVendor = text(GL_VENDOR);
    state.glRenderer = text(GL_RENDERER);
    state.glVersion = text(GL_VERSION);
    return loaded;
}

// We call framebuffers by their EXT names, which a driver with only the ARB extension does not have.
void AliasFramebufferCalls() {
    glGenFramebuffersEXT = glGenFramebuffers;
    glDeleteFramebuffersEXT = glDeleteFramebuffers;
    glBindFramebufferEXT = glBindFramebuffer;
    glFramebufferTexture2DEXT = glFramebufferTexture2D;
    glCheckFramebufferStatusEXT = glCheckFramebufferStatus;
}

GpuStatus ReadCapabilities(RendererState& state) {
    if (!GLAD_GL_VERSION_2_0) return NoOpenGl2;
    if (!GLAD_GL_ARB_framebuffer_object && !GLAD_GL_EXT_framebuffer_object) return NoFramebuffers;
    if (!GLAD_GL_ARB_vertex_buffer_object) return NoVertexBuffers;
    if (!GLAD_GL_ARB_pixel_buffer_object) return NoPixelBuffers;
    // Runs only after the check above has found at least one of the two extensions, so the names
    // copied here come from the ARB one.
    if (!GLAD_GL_EXT_framebuffer_object) AliasFramebufferCalls();

    state.hasGpuShader4 = GLAD_GL_EXT_gpu_shader4;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &state.maxTextureSize);
    // Without the extension the query would be a GL error, so maxAnisotropy keeps the value it
    // had.
    if (GLAD_GL_EXT_texture_filter_anisotropic)
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &state.maxAnisotropy);
    return Usable;
}

GpuStatus CreateObjects(RendererState& state) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    if (!CreateShapes(state)) return VertexBuffersNotCreated;
    if (!FillShapes(state)) return VertexBuffersNotFilled;
    for (const ProgramRow& row : kPrograms) {
        const std::optional<GlProgram> program = CreateGlProgram(row.vertexSource, row.fragmentSource);
        // The programs built so far stay in their slots for ReleaseGl to delete.
        if (!program) return row.failure;
        state.*row.slot = *program;
    }
    // Catches an error that none of the steps above reported.
    return TakeGlError() ? ErrorAfterPrograms : Usable;
}

// Passes each name by reference, so that an action can also clear it, as ReleaseGl does.
template <typename Action>
void ForEachTexture(RendererState& state, Action action) {
    for (TextureEntry& entry : state.elementTextures) action(entry.texture);
    for (TextureEntry& entry : state.glassTextures) action(entry.texture);
}

// A context that was never built in has no names, and perhaps no functions to delete any with.
void DeleteObjects(RendererState& state) {
    ForEachTexture(state, [](GLuint texture) {
        if (texture) glDeleteTextures(1, &texture);
    });
    for (const ProgramRow& row : kPrograms) DeleteGlProgram(state.*row.slot);
    DeleteRenderTargets(state);
    if (state.quadIndexBuffer) glDeleteBuffers(1, &state.quadIndexBuffer);
    if (state.triangleIndexBuffer) glDeleteBuffers(1, &state.triangleIndexBuffer);
    if (state.quadList) glDeleteLists(state.quadList, 1);
}

void DestroyContext(const RendererState& state) {
    // The context is released from this thread before it is deleted, and only if it is ours;
    // another context that is current stays so. The device context and the window follow, as the
    // context was made from them.
    if (state.hglrc && wglGetCurrentContext() == state.hglrc) wglMakeCurrent(nullptr, nullptr);
    if (state.hglrc) wglDeleteContext(state.hglrc);
    if (state.hdc) ReleaseDC(state.hwnd, state.hdc);
    // Only the thread that made a window may destroy it, and a frame can fail on any.
    if (state.hwnd && !DestroyWindow(state.hwnd)) PostMessageW(state.hwnd, WM_CLOSE, 0, 0);
}

}  // namespace

// Leaves the private context current on success, so a caller with a context of its own must
// restore it. The status is returned and not stored here.
GpuStatus InitGl(RendererState& state, const PF_InData& in) {
    ReleaseGl(state);
    // Set before anything is created, because ReleaseGl does nothing without it and a failure
    // below would leave the window and context behind.
    state.glUp = true;
    if (const GpuStatus status = CreateContext(state); status != Usable) return status;
    const bool loaded = LoadDriver(state);
    // Asked only after LoadDriver, so that the vendor, renderer and version are known even when
    // the GPU is switched off.
    if (state.gpuDisabled) return SwitchedOff;
    if (!loaded) return NoOpenGl2;
    if (const GpuStatus status = ReadCapabilities(state); status != Usable) return status;
    if (const GpuStatus status = CreateObjects(state); status != Usable) return status;
    return state.checkGpuErrors ? RunSelfTest(state, in) : Usable;
}

void ReleaseGl(RendererState& state) {
    if (!state.glUp) return;
    // An open GPU frame is closed first, while the context it drew with still exists.
    if (state.frameBegun && state.gpuFrame) AbandonFrame(state);
    {
        // The scope ends before DestroyContext, so the previous context is current again by then.
        // If that was the private one, DestroyContext releases it.
        const RestoreGlContext previous;
        // Guarded apart from DestroyContext, so that a crash while deleting objects does not keep
        // the context and window from being destroyed.
        RunGuarded([&] {
            if (MakePrivateContextCurrent(state)) DeleteObjects(state);
        });
    }
    RunGuarded([&] { DestroyContext(state); });
    // The names mean nothing without their context, so they are cleared even if the deletion above
    // was skipped or crashed.
    ForEachTexture(state, [](GLuint& texture) { texture = 0; });
    static_cast<GlObjects&>(state) = {};
}

RestoreGlContext::~RestoreGlContext() {
    // Switches only if something changed, as wglMakeCurrent flushes the context it leaves. With no
    // previous context this leaves none current.
    if (wglGetCurrentContext() != context_ || wglGetCurrentDC() != device_) wglMakeCurrent(device_, context_);
}

bool MakePrivateContextCurrent(const RendererState& state) {
    // The null check comes first: with no private context, hglrc would equal the null that
    // wglGetCurrentContext returns on a thread without one, and the answer would be true. If the
    // context is already current, the switch is spared.
    return state.hglrc && (wglGetCurrentContext() == state.hglrc || wglMakeCurrent(state.hdc, state.hglrc));
}
