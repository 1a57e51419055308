// Chromatic aberration: two channels are drawn from nearer the centre, the more so towards the edges.
#pragma once

#include "render/float_frame.h"
#include "render/renderer_state.h"

bool WantsChromaticAberration(const RendererState& state);

// Left out when the host has no memory or sampler for it.
void ApplyChromaticAberration(RendererState& state, const FloatFrame& frame);
