// Tries the GPU against the CPU on a reference flare, for drivers that draw wrongly or in software.
#pragma once

#include <span>

#include "render/renderer_state.h"

// Needs GL up.
GpuStatus RunSelfTest(RendererState& state, const PF_InData& in);

struct TimedPicture {
    std::span<const PF_Pixel> pixels;
    double milliseconds;
};

GpuStatus JudgeSelfTest(const TimedPicture& gpu, const TimedPicture& cpu);
