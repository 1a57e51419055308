/*
 * Reads one pixel or the mean of a square from a picture of 8, 16 or 32 bits a channel and gives
 * it as floats. The constructor acquires the one suite that fits the depth, and later calls pick
 * their function by which suite is present.
 */
#include "plugin/common/layer_sampler.h"

#include "hostapi/pixels.h"

LayerSampler::LayerSampler(const PF_InData& in, PF_EffectWorld& world, int bitDepth)
    : effect_(in.effect_ref), world_(world) {
    switch (bitDepth) {
    case 32: suiteFloat_.emplace(in); break;
    case 16: suite16_.emplace(in); break;
    // Any other depth is read as 8 bits, and the last line of Nearest and of Area relies on this
    // suite being there.
    default: suite8_.emplace(in);
    }
}

template <typename Pixel>
PF_PixelFloat LayerSampler::Sample(PF_Sampler<Pixel> sampler, A_FloatPoint at, double radius) const {
    // The area is that of the whole square, with sides of 2 x radius: radius 1.5 gives 9. Nearest
    // leaves all three at 0.
    const PF_SampPB source = {.x_radius = ToFixed(radius),
                              .y_radius = ToFixed(radius),
                              .area = ToFixed(4 * radius * radius),
                              .src = &world_};
    const auto pixel = Ask<Pixel>(sampler, effect_, ToFixed(at.x), ToFixed(at.y), &source);
    constexpr float white = kWhite<Pixel>;
    return {.alpha = pixel.alpha / white,
            .red = pixel.red / white,
            .green = pixel.green / white,
            .blue = pixel.blue / white};
}

PF_PixelFloat LayerSampler::Nearest(A_FloatPoint at) const {
    if (suiteFloat_) return Sample((*suiteFloat_)->nn_sample_float, at);
    if (suite16_) return Sample((*suite16_)->nn_sample16, at);
    return Sample((*suite8_)->nn_sample, at);
}

PF_PixelFloat LayerSampler::Area(A_FloatPoint at, double radius) const {
    if (suiteFloat_) return Sample((*suiteFloat_)->area_sample_float, at, radius);
    if (suite16_) return Sample((*suite16_)->area_sample16, at, radius);
    return Sample((*suite8_)->area_sample, at, radius);
}
