/*
 * Works out brightness and spectrum position inside rays, sparkles and hoops from attributes
 * interpolated across their triangles. Each Shade passes a formula to the base class, which runs
 * it on four pixels at a time, colours the result and adds it to the frame. A formula may go below
 * zero outside its shape, because the base adds nothing there.
 */
#include "render/cpu/ray_shaders.h"

namespace Render {
namespace {

// From 10 at the centre to 0 at the tip.
Float4 RayProfile(Float4 distance) {
    // The 0.1 keeps the centre finite. Halfway out the value is already down to 0.5 / 0.4 = 1.25.
    return (1 - distance) / (0.6f * distance + 0.1f);
}

// A sparkle, or one of a hoop's lines.
Float4 SoftDot(Float4 x, Float4 y) {
    return Max(1 - Length(x, y), 0);
}

}  // namespace

void SpikeShader::Shade(const Span& span) const {
    Accumulate(span, [this](const Attributes& local) {
        return Sample{RayProfile(local.a0) * brightness_, local.a0};
    });
}

void GlintShader::Shade(const Span& span) const {
    Accumulate(span, [this](const Attributes& local) {
        return Sample{RayProfile(local.a0) * brightness_, local.a1};
    });
}

void SparkleShader::Shade(const Span& span) const {
    Accumulate(span, [this](const Attributes& local) {
        return Sample{SoftDot(local.a0, local.a1) * local.a3 * brightness_, local.a2};
    });
}

// The two formulas differ in type, so they are handed to a generic callable, and continuous_ is
// tested once for a span.
template <typename Action>
void HoopShader::WithFormula(Action shade) const {
    if (continuous_) {
        return shade([this](const Attributes& local) {
            return Sample{(1 - Square(2 * local.a2 - 1)) * local.a3 * brightness_, local.a2};
        });
    }
    shade([this](const Attributes& local) {
        return Sample{SoftDot(local.a0, local.a1) * local.a3 * brightness_, local.a2};
    });
}

void HoopShader::Shade(const Span& span) const {
    // Skips the switch in Accumulate, so the palette's spectrum setting has no effect here.
    WithFormula([&](auto formula) { AccumulateAs<SpectrumColor::Plain>(span, formula); });
}

void HoopShaderSpectrum::Shade(const Span& span) const {
    WithFormula([&](auto formula) { Accumulate(span, formula); });
}

void SpikeBallShader::Shade(const Span& span) const {
    Accumulate(span, [this](const Attributes& local) {
        const Float4 along = Square(local.a0), across = Square(local.a1);
        const Float4 oval = Max(1 - Sqrt(along + across + 0.00001f), 0);
        const Float4 falloff = Sqrt(25 * along + 5 * across + 0.00001f) + 0.25f;
        // Zero from 1 / 0.77 = 1.3 radians off the axis, about 74 degrees.
        const Float4 onAxis = Max(1 - 0.77f * AngleOffAxis(local.a1, local.a0), 0);
        return Sample{oval / falloff * onAxis * local.a2 * brightness_, local.a0};
    });
}

}  // namespace Render
