// The base of the CPU path's shading objects. A subclass states its family's formula for four pixels; the
// base runs it along a span, applies completion and colour, and adds the result into the frame.
#pragma once

#include <span>

#include "render/cpu/lane_math.h"
#include "render/shading.h"

// The share that shows of a direction `angle` radians, 0 to pi, from the middle of a partial completion.
inline Float4 CompletionFactor(Float4 angle, Float4 reach, Float4 fadeRate) {
    return Saturate(1 - (angle - reach) * fadeRate);
}

namespace Render {

// The pixels of one row that a triangle covers.
struct Span {
    std::span<FramePixel> pixels;
    Float4 first;  // the four vertex attributes at the first pixel
    Float4 step;   // and from one pixel to the next
};

// The vertex attributes at four neighbouring pixels. Where an object has circular completion, a2 and a3
// are the pixel's direction with the completion's offset added.
struct Attributes {
    Float4 a0, a1, a2, a3;
};

// What a formula answers. Nothing is added where the value is not positive.
struct Sample {
    Float4 value;
    Float4 spectrumPosition;
};

struct TintedSample : Sample {
    Rgb4 tint;
};

class PixelShader {
public:
    // Adds to R, G and B of the span's pixels.
    virtual void Shade(const Span& span) const = 0;

protected:
    explicit PixelShader(const Palette& palette, const Completion& completion = {});
    ~PixelShader() = default;

    // `formula` takes Attributes and answers a Sample. Options are looked at here, once for the span.
    template <typename Formula>
    void Accumulate(const Span& span, Formula formula) const {
        switch (spectrumColor_) {
        case SpectrumColor::Plain: return AccumulateAs<SpectrumColor::Plain>(span, formula);
        case SpectrumColor::Spectrum: return AccumulateAs<SpectrumColor::Spectrum>(span, formula);
        case SpectrumColor::Gradient: return AccumulateAs<SpectrumColor::Gradient>(span, formula);
        }
    }

    template <SpectrumColor kColor, typename Formula>
    void AccumulateAs(const Span& span, Formula formula) const {
        if (partial_) return Run<kColor, /*kPartial=*/true>(span, formula);
        Run<kColor, /*kPartial=*/false>(span, formula);
    }

private:
    template <SpectrumColor kColor, bool kPartial, typename Formula>
    [[gnu::flatten]] void Run(const Span span, Formula formula) const {
        const Attributes first = SpreadOut(span.first);
        const Attributes step = SpreadOut(span.step);
        Float4 column(0, 1, 2, 3);
        for (size_t done = 0; done < span.pixels.size(); done += 4, column += 4) {
            const Attributes local = {first.a0 + step.a0 * column, first.a1 + step.a1 * column,
                                      first.a2 + step.a2 * column, first.a3 + step.a3 * column};
            auto sample = formula(local);
            if (!Any(sample.value > 0)) continue;
            if constexpr (kPartial)
                sample.value *= CompletionFactor(AngleFromUp(local.a2, local.a3), reach_, fadeRate_);
            Rgb4 color = ShadeColor<kColor>(sample.spectrumPosition) * Max(sample.value, 0);
            if constexpr (requires { sample.tint; }) color = color * sample.tint;
            Add(color, span.pixels.subspan(done));
        }
    }

    template <SpectrumColor kColor>
    Rgb4 ShadeColor(Float4 spectrumPosition) const {
        if constexpr (kColor == SpectrumColor::Plain) return color_;
        const Float4 turns = spectrumPosition * loops_ + offset_;
        if constexpr (kColor == SpectrumColor::Gradient)
            return color_ + towardsColor2_ * RaisedCosine(turns - 0.25f);
        const auto band = [&](float peak) { return Max(1 - 6.25f * Square(OffWhole(turns - peak)), 0); };
        return {band(0.7f), band(0.4f), band(0.1f)};
    }

    static Attributes SpreadOut(Float4 attributes) {
        return {attributes.Spread<0>(), attributes.Spread<1>(), attributes.Spread<2>(),
                attributes.Spread<3>()};
    }

    // To the first four of `pixels`, or as many as there are.
    static void Add(Rgb4 color, std::span<FramePixel> pixels) {
        Float4 first = color.r, second = color.g, third = color.b, fourth = 0;
        Transpose(first, second, third, fourth);
        pixels[0] += first;
        if (pixels.size() > 1) pixels[1] += second;
        if (pixels.size() > 2) pixels[2] += third;
        if (pixels.size() > 3) pixels[3] += fourth;
    }

    // Numbers are kept four lanes wide, here and in the subclasses, so that a short span starts cheaply.
    Rgb4 color_, towardsColor2_;
    Float4 loops_, offset_;
    Float4 reach_, fadeRate_;
    SpectrumColor spectrumColor_;
    bool partial_;
};

}  // namespace Render
