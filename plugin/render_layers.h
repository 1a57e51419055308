// The pictures of one render. The host checks them in when the command has returned.
#pragma once

#include "plugin/common/foreground.h"

// No parameter has this id, so it maps to the index of the effect's input.
constexpr EffectParam kInputLayer{0};

struct RenderLayers {
    int bitDepth;
    PF_EffectWorld* input;
    LayerWorlds foreground;
    LayerWorlds custom;
    PF_EffectWorld* luminance;  // may be null
    PF_EffectWorld* output;
};
