/*
 * Samples pictures at 16.16 fixed-point positions, and converts colors between RGB and HLS. The
 * samplers are templates over the pixel type: they load pixels as vectors of four floats, weigh
 * them, and round the result back, so one body serves all three depths. A whole coordinate means
 * the centre of a pixel. The tables at the end make the functions available to the rest of the
 * host.
 */
#include "host/sampling.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

#include "hostapi/pixels.h"

namespace standin {
namespace {

// Alpha, red, green, blue, in the units of the pixel they came from.
using Channels = float __attribute__((vector_size(16)));

// The 64 bits matter: adding these to a 32-bit coordinate widens the sum, so it cannot overflow
// near the end of the 16.16 range.
constexpr int64_t kOne = 1 << 16;
constexpr int64_t kHalf = kOne / 2;

// A pixel as a vector, so that its four channels convert at once.
template <typename Pixel>
using Packed __attribute__((vector_size(sizeof(Pixel)))) = decltype(Pixel::red);

// The units stay as they are: an 8-bit 255 becomes 255.0, not 1.0.
template <typename Pixel>
Channels Unpacked(Pixel pixel) {
    return __builtin_convertvector(std::bit_cast<Packed<Pixel>>(pixel), Channels);
}

// Bilinear relies on the bounds test: in the last column it also asks for the one at x = width.
template <typename Pixel>
Channels Fetch(const PF_EffectWorld& world, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= world.width || y >= world.height) return Channels{};
    return Unpacked(WorldRow<Pixel>(world, y)[x]);
}

template <typename Pixel>
Pixel Rounded(Channels value) {
    // The conversion to integers cuts off the fraction, so a half is added first: 127.6 becomes
    // 128.1 and then 128. Float pixels skip this.
    if constexpr (std::is_integral_v<decltype(Pixel::red)>) value += 0.5f;
    return std::bit_cast<Pixel>(__builtin_convertvector(value, Packed<Pixel>));
}

// Halves go up: 2.5 picks pixel 3. The shift rounds down for negative sums too, so -0.6 gives -1,
// which lies outside.
template <typename Pixel>
PF_Err Nearest(PF_ProgPtr, PF_Fixed x, PF_Fixed y, const PF_SampPB* source, Pixel* sample) {
    *sample = Rounded<Pixel>(Fetch<Pixel>(*source->src, (x + kHalf) >> 16, (y + kHalf) >> 16));
    return PF_Err_NONE;
}

template <typename Pixel>
[[gnu::flatten]] PF_Err Bilinear(PF_ProgPtr, PF_Fixed x, PF_Fixed y, const PF_SampPB* source, Pixel* sample) {
    // The low 16 bits are the distance from the pixel that the shift picks, below zero as well:
    // -0.25 lies 0.75 of the way from pixel -1 to pixel 0.
    const auto mix = [](Channels from, Channels to, PF_Fixed position) {
        return from + (to - from) * (static_cast<float>(position & (kOne - 1)) / kOne);
    };
    const auto alongRow = [&](int row) {
        return mix(Fetch<Pixel>(*source->src, x >> 16, row), Fetch<Pixel>(*source->src, (x >> 16) + 1, row),
                   x);
    };
    *sample = Rounded<Pixel>(mix(alongRow(y >> 16), alongRow((y >> 16) + 1), y));
    return PF_Err_NONE;
}

// One axis of a box, measured so that pixel i covers i to i + 1. No box is smaller than a pixel.
class BoxSide {
public:
    // The half pixel turns a centre into edges: centre 2 with radius 1 covers 1.5 to 3.5. The
    // least radius keeps Length from being zero, and BoxAverage divides by it.
    BoxSide(PF_Fixed center, PF_Fixed radius)
        : low_(center + kHalf - std::max<int64_t>(radius, kHalf)),
          high_(center + kHalf + std::max<int64_t>(radius, kHalf)) {}

    // First rounds down and End rounds up, one past the last pixel: 1.5 to 3.5 gives pixels 1, 2
    // and 3, with overlaps of 0.5, 1 and 0.5. A box wholly outside the picture gives an empty
    // loop.
    int64_t First() const { return std::max<int64_t>(low_ >> 16, 0); }
    int64_t End(int32_t size) const { return std::min<int64_t>((high_ + kOne - 1) >> 16, size); }
    float Length() const { return static_cast<float>(high_ - low_); }
    float Overlap(int64_t pixel) const {
        return static_cast<float>(std::min(high_, (pixel + 1) * kOne) - std::max(low_, pixel * kOne));
    }

private:
    int64_t low_, high_;
};

// Weighs each pixel by the area that the box covers of it. The sum is divided by the whole box,
// not just the part inside the picture, so a box over the edge fades towards transparent black.
template <typename Pixel>
PF_Err BoxAverage(PF_ProgPtr, PF_Fixed x, PF_Fixed y, const PF_SampPB* source, Pixel* sample) {
    const PF_EffectWorld& world = *source->src;
    const BoxSide across(x, source->x_radius), down(y, source->y_radius);
    Channels sum{};
    for (int64_t row = down.First(); row < down.End(world.height); ++row) {
        Channels rowSum{};
        for (int64_t column = across.First(); column < across.End(world.width); ++column)
            rowSum += Unpacked(WorldRow<Pixel>(world, row)[column]) * across.Overlap(column);
        sum += rowSum * down.Overlap(row);
    }
    *sample = Rounded<Pixel>(sum / (across.Length() * down.Length()));
    return PF_Err_NONE;
}

PF_Err RgbToHls(PF_ProgPtr, PF_Pixel* rgb, PF_HLS_Pixel hls) {
    const double r = rgb->red / 255.0, g = rgb->green / 255.0, b = rgb->blue / 255.0;
    const auto [low, high] = std::minmax({r, g, b});
    const double chroma = high - low, lightness = (high + low) / 2;
    double sector = 0, saturation = 0;
    // Greys have no hue and keep the zeros. With any chroma, lightness lies strictly between 0 and
    // 1, so neither divisor is zero.
    if (chroma > 0) {
        sector = high == r ? (g - b) / chroma : high == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
        saturation = chroma / (1 - std::abs(2 * lightness - 1));
    }
    const auto nearest = [](double value) { return ToFixed(value + 0.5 / kFixedOne); };
    // Reds that lean to blue have a negative sector: (255, 0, 51) gives -0.2, which becomes 5.8
    // and so 348 degrees.
    hls[0] = nearest(60 * (sector < 0 ? sector + 6 : sector));
    hls[1] = nearest(lightness);
    hls[2] = nearest(saturation);
    return PF_Err_NONE;
}

PF_Err HlsToRgb(PF_ProgPtr, PF_HLS_Pixel hls, PF_Pixel* rgb) {
    const double lightness = FromFixed(hls[1]);
    const double halfChroma = FromFixed(hls[2]) * std::min(lightness, 1 - lightness);
    const auto channel = [&](double peakHue) {
        // The remainder gives the shorter way round the circle. A channel is at its highest within
        // 60 degrees of its peak and at its lowest from 120 on, so hue 240 at lightness 0.5 and
        // full saturation gives pure blue.
        const double distance = std::abs(std::remainder(FromFixed(hls[0]) - peakHue, 360));
        const double value = lightness + halfChroma * std::clamp((90 - distance) / 30, -1.0, 1.0);
        return static_cast<uint8_t>(std::clamp(value, 0.0, 1.0) * 255 + 0.5);
    };
    *rgb = {PF_MAX_CHAN8, channel(0), channel(120), channel(240)};
    return PF_Err_NONE;
}

}  // namespace

// The field types choose the pixel type of each template. The header's extern declarations make
// these constants visible to other files.
constexpr PF_Sampling8Suite1 kSampling8Suite = {Nearest, Bilinear, BoxAverage};
constexpr PF_Sampling16Suite1 kSampling16Suite = {Nearest, Bilinear, BoxAverage};
constexpr PF_SamplingFloatSuite1 kSamplingFloatSuite = {Nearest, Bilinear, BoxAverage};
constexpr PF_ColorCallbacks kColorCallbacks = {RgbToHls, HlsToRgb};

}  // namespace standin
