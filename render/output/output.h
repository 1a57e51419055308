// The output stage: the passes over a finished float frame, and its conversion into the host's pixels.
#pragma once

#include <functional>
#include <span>

#include "render/float_frame.h"
#include "render/renderer_state.h"

// Changes each pixel of part of a row on its own, and leaves black as it is.
using RowPass = std::function<void(std::span<FramePixel>)>;

// Runs `firstPass`, the lens texture, chromatic aberration, colour correction and the trigger preview, and
// writes the host's buffer. The frame's pixels are used up.
void WriteOutput(RendererState& state, const FloatFrame& frame, const RowPass& firstPass = nullptr);
