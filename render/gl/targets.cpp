/*
 * Makes, resizes and deletes the two float targets and the buffer through which they are read
 * back. EnsureRenderTargets keeps what exists while it is large enough both ways, and otherwise
 * deletes everything and makes it anew at one common size. DeleteRenderTargets sets that size to
 * 0, which makes the next call build them again.
 */
#include "render/gl/targets.h"

#include <glad/gl.h>

#include <algorithm>
#include <bit>

#include "render/gl/errors.h"

namespace {

bool CreateTarget(const RendererState& state, GLuint& texture, GLuint& framebuffer) {
    glGenTextures(1, &texture);
    glGenFramebuffersEXT(1, &framebuffer);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default filter expects mipmaps, and a texture without them would count as incomplete
    // and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Float texels let added flares go above 1 without clamping. The null pointer reserves storage
    // with undefined contents, so a frame must clear the targets first.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F_ARB, state.targetWidth, state.targetHeight, 0, GL_RGBA,
                 GL_FLOAT, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (TakeGlError()) return false;

    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, texture, 0);
    const bool complete = IsBoundFramebufferComplete();
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    return complete;
}

bool CreateReadBuffer(RendererState& state) {
    // Starting with sizeof makes the whole product a size_t. At 16 bytes a pixel, 16384 by 16384
    // comes to 4 GiB, which an int could not hold.
    const size_t bytes = sizeof(FramePixel) * state.targetWidth * state.targetHeight;
    glGenBuffers(1, &state.readBuffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, state.readBuffer);
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_READ);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return !TakeGlError();
}

}  // namespace

// An error raised earlier also gives false. The flags are looked at, and cleared, only if the
// framebuffer is complete.
bool IsBoundFramebufferComplete() {
    return glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT && !TakeGlError();
}

bool EnsureRenderTargets(RendererState& state) {
    // Both sides must fit: a target of 1920 by 1080 serves a buffer of 1280 by 720, but not one of
    // 1000 by 1200.
    if (state.targetWidth >= state.bufferWidth && state.targetHeight >= state.bufferHeight) return true;
    const int32_t longerSide = std::max(state.bufferWidth, state.bufferHeight);
    // Comes before the deletion, so a frame that is too large leaves the existing targets alone.
    if (longerSide > state.maxTextureSize) return false;

    DeleteRenderTargets(state);
    // Cards from before this extension cannot be trusted with other sizes.
    const auto square = static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(longerSide)));
    state.targetWidth = state.hasGpuShader4 ? state.bufferWidth : square;
    state.targetHeight = state.hasGpuShader4 ? state.bufferHeight : square;
    return CreateTarget(state, state.renderTextures[kScratchTexture], state.scratchFramebuffer) &&
           CreateTarget(state, state.renderTextures[kAccumTexture], state.accumFramebuffer) &&
           CreateReadBuffer(state);
}

void DeleteRenderTargets(RendererState& state) {
    // The three delete functions share one signature, so one pointer type fits them all. Setting
    // each name to 0 makes a repeated call harmless.
    const auto remove = [](PFNGLDELETETEXTURESPROC deleteNames, GLuint& name) {
        if (name) deleteNames(1, &name);
        name = 0;
    };
    remove(glDeleteBuffers, state.readBuffer);
    remove(glDeleteFramebuffersEXT, state.scratchFramebuffer);
    remove(glDeleteFramebuffersEXT, state.accumFramebuffer);
    for (GLuint& texture : state.renderTextures) remove(glDeleteTextures, texture);
    state.targetWidth = state.targetHeight = 0;
}
