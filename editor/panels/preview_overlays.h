// What the main preview shows besides the flare: the host's background layer, and framing guides. Both
// work on a frame of 8 bits a channel and leave its alpha alone.
#pragma once

#include "framework/geometry.h"
#include "hostapi/effect.h"

// The largest rectangle of the layer's shape in the middle of the frame; at least one pixel.
KRRect FitLayer(const PF_EffectWorld& layer, KRSize frame);

// Screens the fitted layer onto the frame, and blacks out the margins.
void CompositeBackground(const PF_InData& in, PF_EffectWorld& background, const PF_EffectWorld& frame);

// The 16:9 and 4:3 frames, a cross in the middle, and a tick at the middle of each side.
void DrawGuides(const PF_EffectWorld& frame);
