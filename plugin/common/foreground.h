// Foreground layers dim a light as they cover it, and may tint it.
#pragma once

#include <array>

#include "hostapi/effect.h"
#include "plugin/common/param_ids.h"

// The pictures of a numbered set of layer parameters; null where a parameter names no layer.
using LayerWorlds = std::array<PF_EffectWorld*, kLayerSlotCount>;

struct Foreground {
    LayerWorlds worlds{};
    int bitDepth = 8;
    SampleMethod method = SampleMethod::Alpha;
    int radius = 0;  // of the box around the light, in pixels
};

struct LightLocation {
    float x = 0;  // in the pixels of the layers' pictures
    float y = 0;
    float z = 0;
    bool is3d = false;  // only then do the layers behind the light leave it alone
};

// Scales `brightness`, and tints `color` unless it is null.
PF_Err SampleForegroundLayers(const PF_InData& in, const Foreground& foreground, LightLocation light,
                              float& brightness, PF_Pixel* color = nullptr);
