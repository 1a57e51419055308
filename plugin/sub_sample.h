// One motion-blur sub-sample of a frame: a flare for every light, at the input record's current time.
#pragma once

#include "plugin/render_layers.h"

struct FrameProgress {
    float sampleWeight = 1;
    bool lastSample = false;
    bool started = false;  // some sub-sample has begun the renderer's frame
};

// The output holds a copy of the input; the last sub-sample writes over it. The caller holds gHostLock.
// Failures throw HostError.
void RenderSubSample(PF_InData& in, PF_OutData& out, const RenderLayers& layers, FrameProgress& frame);
