// The frame cycle on the GPU: flares are drawn into one float target and added up in the other.
#pragma once

#include "render/renderer_state.h"

// Makes the private context current, and leaves both targets clear and the scratch target bound.
[[nodiscard]] bool BeginGpuFrame(RendererState& state);
void CompositeGpuFlare(const RendererState& state);
[[nodiscard]] PF_Err EndGpuFrame(RendererState& state);
