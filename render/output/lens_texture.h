// The lens texture: an image of glass or dirt, lit around every light of the frame.
#pragma once

#include "render/float_frame.h"
#include "render/renderer_state.h"

bool WantsLensTexture(const RendererState& state);

// A GPU frame gets it before the read-back, in the bound target and with no `frame`; a CPU frame in `frame`.
void ApplyLensTexture(RendererState& state, const FloatFrame* frame);
