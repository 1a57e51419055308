/*
 * Computes the light of glows, streaks, circles, irises and custom images from interpolated
 * attributes, and leaves colouring and adding to the base class. Options such as gamma, chroma and
 * outline are settled before a span starts: a local wrapper receives a different lambda for each,
 * so the pixel loop has no such branch. Custom images are read through a host callback instead,
 * one call for each pixel, with the callback chosen in the constructor.
 */
#include "render/cpu/shape_shaders.h"

#include <algorithm>

#include "hostapi/pixels.h"
#include "render/fast_pow.h"

namespace Render {

void GlowShader::Shade(const Span& span) const {
    const auto shade = [&](auto applyGamma) {
        Accumulate(span, [this, applyGamma](const Attributes& local) {
            const Float4 distance = Length(local.a0, local.a1);
            // The cut-off comes off after the gamma, so the glow ends where the curved value
            // equals it. Pixels further out turn negative and are dropped by the base.
            return Sample{applyGamma(brightness_ / (distance + 0.5f)) - kCutOff, distance};
        });
    };
    // Most glows keep the gamma they were made with, and the power is most of a pixel's cost.
    if (gammaInv_[0] == 1) return shade([](Float4 value) { return value; });
    shade([this](Float4 value) { return FastPow(value, gammaInv_); });
}

void StreakShader::Shade(const Span& span) const {
    Accumulate(span, [this](const Attributes& local) {
        constexpr float kFaint = 0.06f;  // below this the tail is faded out, to hide the rim
        const Float4 narrowing = 1 - Abs(local.a0) * widening_;
        // The fifth power of narrowing. At 0.8 an offset counts for only 0.33 of itself, so the
        // streak grows thicker away from its centre.
        const Float4 across = local.a1 * narrowing * Square(Square(narrowing));
        const Float4 value = (1 / (10 * Length(local.a0, across) + coreBright_) - 0.09f) * brightness_;
        const Float4 tail = Max(0.99f - Square(value * (1 / kFaint) - 1), 0);
        // At half of kFaint the tail is 0.99 - 0.25 = 0.74. It falls again above kFaint and is 0
        // at twice that, so brighter pixels must bypass it.
        return Sample{Select(value < kFaint, value * tail, value), local.a2};
    });
}

void CircleShader::Shade(const Span& span) const {
    const auto shade = [&](auto atDepth) {
        Accumulate(span,
                   [atDepth](const Attributes& local) { return atDepth(1 - Length(local.a0, local.a1)); });
    };
    // Chroma takes precedence over an outline. Depth is 1 at the centre and 0 at the rim, and the
    // band removes everything deeper than chroma_.
    if (chroma_[0] > 0) {
        return shade([this](Float4 depth) {
            const Float4 band = Saturate((chroma_ - depth) * insideSharpness_);
            return Sample{disc_.Plain(depth) * band, 1 - depth * perChroma_};
        });
    }
    if (disc_.IsOutlined())
        return shade([this](Float4 depth) { return Sample{disc_.Outlined(depth), 1 - depth}; });
    shade([this](Float4 depth) { return Sample{disc_.Plain(depth), 1 - depth}; });
}

void IrisShader::Shade(const Span& span) const {
    const auto shade = [&](auto atDepth) {
        Accumulate(span,
                   [atDepth](const Attributes& local) { return Sample{atDepth(local.a0), 1 - local.a0}; });
    };
    if (polygon_.IsOutlined()) return shade([this](Float4 depth) { return polygon_.Outlined(depth); });
    shade([this](Float4 depth) { return polygon_.Plain(depth); });
}

// Brightness is divided by 255 twice because Shade multiplies an alpha byte by a colour byte. The
// image is kept by pointer and must outlive the shader.
CustomShader::CustomShader(const Palette& palette, const Completion& completion, float brightness,
                           const PF_InData& in, PF_EffectWorld& image, Vec2 extent)
    : PixelShader(palette, completion),
      brightness_(brightness / (PF_MAX_CHAN8 * PF_MAX_CHAN8)),
      imageSize_{static_cast<float>(image.width), static_cast<float>(image.height)},
      effect_(in.effect_ref),
      sampler_(in.utils->subpixel_sample),
      source_{.src = &image} {
    const bool magnified = extent.x >= imageSize_.x && extent.y >= imageSize_.y;
    if (magnified) return;
    sampler_ = in.utils->area_sample;
    // An image 400 wide with an extent of 100 gets a radius of 4. A negative extent gives 0.
    source_.x_radius = ToFixed(std::max(0.0f, imageSize_.x / extent.x));
    source_.y_radius = ToFixed(std::max(0.0f, imageSize_.y / extent.y));
}

void CustomShader::Shade(const Span& span) const {
    Accumulate(span, [this](const Attributes& local) {
        const auto texel = [&](int lane) {
            PF_Pixel sample{};
            sampler_(effect_, ToFixed(local.a0[lane] * imageSize_.x), ToFixed(local.a1[lane] * imageSize_.y),
                     &source_, &sample);
            return Float4(sample.alpha, sample.red, sample.green, sample.blue);
        };
        // Each call returns one pixel's four channels, so these names are true only after the
        // transpose.
        Float4 alpha = texel(0), red = texel(1), green = texel(2), blue = texel(3);
        Transpose(alpha, red, green, blue);
        const Float4 distance = Length(2 * local.a0 - 1, 2 * local.a1 - 1);
        return TintedSample{{alpha * brightness_, distance}, {red, green, blue}};
    });
}

}  // namespace Render
