// Samples a picture through the host's suite for its depth. A failure of the host throws HostError.
#pragma once

#include <optional>

#include "hostapi/suite.h"

// Truncates; NaN gives 0.
inline uint8_t LimitedToByte(double value) {
    return value > 0 ? static_cast<uint8_t>(value < PF_MAX_CHAN8 ? value : PF_MAX_CHAN8) : 0;
}

// Positions are in pixels. White is 1 at any depth.
class LayerSampler {
public:
    LayerSampler(const PF_InData& in, PF_EffectWorld& world, int bitDepth);

    PF_PixelFloat Nearest(A_FloatPoint at) const;
    // The mean over a square that reaches `radius` to each side.
    PF_PixelFloat Area(A_FloatPoint at, double radius) const;

private:
    template <typename Pixel>
    PF_PixelFloat Sample(PF_Sampler<Pixel> sampler, A_FloatPoint at, double radius = 0) const;

    PF_ProgPtr effect_;
    PF_EffectWorld& world_;
    std::optional<Suite<PF_Sampling8Suite1>> suite8_;  // one of the three
    std::optional<Suite<PF_Sampling16Suite1>> suite16_;
    std::optional<Suite<PF_SamplingFloatSuite1>> suiteFloat_;
};
