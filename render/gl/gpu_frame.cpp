/*
 * Runs one frame on the GPU. BeginGpuFrame clears both targets and sets up additive blending,
 * flares are then drawn into the scratch target, and CompositeGpuFlare adds that target into the
 * accumulation target and clears it for the next flare. EndGpuFrame applies the sample weight, the
 * screen pass and the lens texture, and reads the result back. CompositeGpuFlare relies on the
 * context and blend state that BeginGpuFrame left, while EndGpuFrame makes the context current
 * again itself.
 */
#include "render/gl/gpu_frame.h"

#include <glad/gl.h>

#include "render/gl/context.h"
#include "render/gl/errors.h"
#include "render/gl/shapes.h"
#include "render/gl/targets.h"
#include "render/output/lens_texture.h"
#include "render/output/output.h"

namespace {

void BindCleared(const RendererState& state, GLuint framebuffer) {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
    // The viewport only serves later drawing. glClear ignores it and clears the whole target,
    // including texels beyond the frame.
    glViewport(0, 0, state.frameWidth, state.frameHeight);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Adds what `program` makes of one target into the other, texel for texel.
void DrawTarget(const RendererState& state, const ActiveProgram& program, int source, GLuint destination) {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, destination);
    // The viewport spans the whole target, so that source and destination texels line up even
    // where the target is larger than the frame. The scissor box then keeps the work to the frame.
    glViewport(0, 0, state.targetWidth, state.targetHeight);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.renderTextures[source]);
    program.Set("renderTex", 0);
    DrawUnitQuad(state, {0, 0, state.frameWidth, state.frameHeight});
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Black laid over the bound target, with an alpha that lets just the weight through.
void ApplySampleWeight(const RendererState& state) {
    glViewport(0, 0, state.targetWidth, state.targetHeight);
    glDisable(GL_TEXTURE_2D);
    // The target becomes 0 + target * (1 - (1 - weight)). With a weight of 0.25, a red of 0.8
    // becomes 0.2. Additive blending must be put back afterwards, because DrawTarget adds.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0, 0, 0, 1 - state.sampleWeight);
    glRectf(-1, -1, 1, 1);
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_TEXTURE_2D);
}

// From the bound target.
bool ReadBackAndWrite(RendererState& state) {
    glBindBuffer(GL_PIXEL_PACK_BUFFER, state.readBuffer);
    // While a pack buffer is bound, the last argument is an offset into it, so nullptr means its
    // start. The buffer is sized for the targets, which are at least as large as the area read
    // here.
    glReadPixels(0, 0, state.bufferWidth, state.bufferHeight, GL_RGBA, GL_FLOAT, nullptr);
    auto* pixels = static_cast<FramePixel*>(glMapBuffer(GL_PIXEL_PACK_BUFFER, GL_READ_WRITE));
    if (pixels) {
        PixelBox lit = {0, 0, state.bufferWidth, state.bufferHeight};
        WriteOutput(state, {pixels, state.bufferWidth, lit});
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    }
    // Left bound, it would turn the pointer of a later glReadPixels into an offset.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return pixels != nullptr;
}

}  // namespace

bool BeginGpuFrame(RendererState& state) {
    if (!MakePrivateContextCurrent(state)) return false;
    TakeGlError();  // an abandoned frame's
    if (!EnsureRenderTargets(state)) return false;
    BindCleared(state, state.accumFramebuffer);
    if (!IsBoundFramebufferComplete()) return false;
    BindCleared(state, state.scratchFramebuffer);

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_CULL_FACE);
    return !TakeGlError();
}

void CompositeGpuFlare(const RendererState& state) {
    // Both uniforms are set whichever program is chosen.
    const ActiveProgram program(state.colorizeAmount > 0 ? state.colorizeProgram : state.copyProgram);
    program.Set("colorize", state.colorizeAmount).Set("color", state.flareColor);
    DrawTarget(state, program, kScratchTexture, state.accumFramebuffer);
    BindCleared(state, state.scratchFramebuffer);
}

PF_Err EndGpuFrame(RendererState& state) {
    if (!MakePrivateContextCurrent(state)) return PF_Err_INTERNAL_STRUCT_DAMAGED;
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, state.accumFramebuffer);
    if (state.sampleWeight != 1) ApplySampleWeight(state);
    // Afterwards the scratch target stays bound, otherwise the accumulation target does, and the
    // steps below work on whichever it is. Scratch is still clear from the last composite, or from
    // BeginGpuFrame if there was none.
    if (state.blendMode == BlendMode::Screen)
        DrawTarget(state, ActiveProgram(state.screenProgram), kAccumTexture, state.scratchFramebuffer);
    // The weight and the screen pass leave the viewport at the size of the target.
    glViewport(0, 0, state.frameWidth, state.frameHeight);
    ApplyLensTexture(state, nullptr);

    const bool written = ReadBackAndWrite(state);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    return TakeGlError() || !written ? PF_Err_INTERNAL_STRUCT_DAMAGED : PF_Err_NONE;
}
