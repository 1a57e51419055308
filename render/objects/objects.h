// Drawing the lens objects of the flare that DrawFlare has set up, on the path that the frame uses.
#pragma once

#include "render/renderer_state.h"

// Adds the object to the scratch target. An unknown type or shape draws nothing.
void DrawLensObject(RendererState& state, const LensObject& object);

// The families. Each derives its settings from the object's parameters and then draws.
void PrepareGlow(RendererState& state, const LensObject& object);
void PrepareStreak(RendererState& state, const LensObject& object);
void PrepareRing(RendererState& state, const LensObject& object);
void PrepareShimmer(RendererState& state, const LensObject& object);
void PrepareGlint(RendererState& state, const LensObject& object);
void PrepareSparkle(RendererState& state, const LensObject& object);
void PrepareHoop(RendererState& state, const LensObject& object);
void PrepareSpikeBall(RendererState& state, const LensObject& object);
void DrawCaustic(RendererState& state, const LensObject& object);

// The three shapes of Iris, Multi Iris and Lens Orbs.
void PrepareIris(RendererState& state, const LensObject& object);
void LayoutCircleElements(RendererState& state, const LensObject& object);
// Fails when the host will not lock the image's pixels.
PF_Err PrepareCustomTexture(RendererState& state, const LensObject& object);
