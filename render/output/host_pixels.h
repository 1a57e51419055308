// The three render modes at the three bit depths.
#pragma once

#include <span>

#include "render/renderer_state.h"

// Lays a row of the frame over row `y` of the host's buffer. It is black but for `lit`, from column `x` on.
void WriteHostRow(const RendererState& state, int y, int x, std::span<const FramePixel> lit);
