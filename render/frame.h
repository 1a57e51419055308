// Drawing a frame: BeginFrame for each motion-blur sub-sample, DrawFlare for each of its lights, and
// EndFrame after the last. A frame that gets no further than BeginFrame is closed with AbandonFrame.
#pragma once

#include <cstdint>

#include "render/renderer_state.h"

struct FrameRequest {
    PF_EffectWorld output{};  // holds the picture that the flares are laid over
    int bitDepth = 8;
    int32_t frameWidth = 0;  // the layer at the current resolution, which the output may be a part of
    int32_t frameHeight = 0;
    Vec2 frameOffset;  // the output's origin in the frame, normalised
    RenderMode renderMode = RenderMode::OnBlack;
    ColorMode colorMode = ColorMode::Tint;
    float evolutionDegrees = 0;
    float timeSeconds = 0;
    bool useGpu = false;  // heeded on the first sub-sample only
    bool firstSample = true;
    float sampleWeight = 1;  // 1 / the number of sub-samples
};

struct FlareRequest {
    Vec2 light;
    Vec2 center = {0.5f, 0.5f};
    float rotation = 0;      // radians
    float brightness = 100;  // percent
    float scale = 100;       // percent
    float scaleOffset = 0;   // 1 lets the scale act on the objects' offsets too
    float perspective = 1;
    PF_Pixel color = {.alpha = 255, .red = 255, .green = 255, .blue = 255};
    int32_t seedOffset = 0;
};

// A GPU frame leaves the private context current. `in` must live until the frame is over. A later
// sub-sample of a frame that has been lost begins a new one, without the earlier sub-samples. On failure
// no frame is open.
[[nodiscard]] PF_Err BeginFrame(RendererState& state, const PF_InData& in, const FrameRequest& request);

void DrawFlare(RendererState& state, const FlareDocument& document, const FlareRequest& request);

// Writes the output. The frame is over whatever the result.
[[nodiscard]] PF_Err EndFrame(RendererState& state);

// Gives back all that a cancelled, failed or crashed frame holds, and forgets triggerPreviewObject.
// Harmless when no frame is open.
void AbandonFrame(RendererState& state);

// Adds the flare just drawn into the frame, tinted, and leaves the scratch target clear.
void CompositeFlare(RendererState& state);

// From 1 while the light is within the matte box, to 0 once it has faded out beyond it.
float MatteBoxFactor(const RendererState& state, float startRangeOffset);
