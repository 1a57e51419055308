// The two float render targets and the read-back buffer. All of this needs the private context current.
#pragma once

#include "render/renderer_state.h"

// Indices into RendererState::renderTextures.
constexpr int kScratchTexture = 0;
constexpr int kAccumTexture = 1;

// Makes the targets at least as large as the frame's buffer.
[[nodiscard]] bool EnsureRenderTargets(RendererState& state);
void DeleteRenderTargets(RendererState& state);

bool IsBoundFramebufferComplete();
