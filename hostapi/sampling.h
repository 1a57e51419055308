// The host's samplers. Coordinates are in pixels, with pixel centres on whole numbers.
#pragma once

#include "hostapi/types.h"

// The radii are 16.16 fixed point: 1.5 pixels is 98304.
struct PF_SampPB {
    PF_Fixed x_radius;  // the area samplers' box; the others ignore it
    PF_Fixed y_radius;
    PF_Fixed area;
    PF_EffectWorld* src;
};

// Coordinates are 16.16 too: the centre of pixel 10 is 655360, and halfway to pixel 11 is 688128.
template <typename Pixel>
using PF_Sampler = PF_Err (*)(PF_ProgPtr effect, PF_Fixed x, PF_Fixed y, const PF_SampPB* source,
                              Pixel* sample);

constexpr char kPFSampling8Suite[] = "PF Sampling8 Suite";
constexpr int kPFSampling8SuiteVersion1 = 1;
// The suite has to be chosen by the depth of the source: PF_EffectWorld holds a PF_Pixel pointer
// at every depth, so the compiler cannot catch a mismatch.
struct PF_Sampling8Suite1 {
    PF_Sampler<PF_Pixel> nn_sample;
    PF_Sampler<PF_Pixel> subpixel_sample;
    PF_Sampler<PF_Pixel> area_sample;
};

constexpr char kPFSampling16Suite[] = "PF Sampling16 Suite";
constexpr int kPFSampling16SuiteVersion1 = 1;
struct PF_Sampling16Suite1 {
    PF_Sampler<PF_Pixel16> nn_sample16;
    PF_Sampler<PF_Pixel16> subpixel_sample16;
    PF_Sampler<PF_Pixel16> area_sample16;
};

constexpr char kPFSamplingFloatSuite[] = "PF SamplingFloat Suite";
constexpr int kPFSamplingFloatSuiteVersion1 = 1;
struct PF_SamplingFloatSuite1 {
    PF_Sampler<PF_PixelFloat> nn_sample_float;
    PF_Sampler<PF_PixelFloat> subpixel_sample_float;
    PF_Sampler<PF_PixelFloat> area_sample_float;
};
