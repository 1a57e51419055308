// The shading of the families that are made of many rays. Each has a twin among the fragment stages.
#pragma once

#include "render/cpu/pixel_shader.h"

namespace Render {

// Shimmer. a0: from 0 at the centre to 1 at a ray's tip.
class SpikeShader final : public PixelShader {
public:
    SpikeShader(const Palette& palette, const Completion& completion, float brightness)
        : PixelShader(palette, completion), brightness_(brightness) {}
    void Shade(const Span& span) const override;

private:
    Float4 brightness_;
};

// a0: from 0 at the centre to 1 at a ray's tip and sides; a1: the spectrum position.
class GlintShader final : public PixelShader {
public:
    GlintShader(const Palette& palette, const Completion& completion, float brightness)
        : PixelShader(palette, completion), brightness_(brightness) {}
    void Shade(const Span& span) const override;

private:
    Float4 brightness_;
};

// a0, a1: the offset from the sparkle's middle; a2: the spectrum position; a3: the sparkle's brightness.
class SparkleShader final : public PixelShader {
public:
    SparkleShader(const Palette& palette, float brightness) : PixelShader(palette), brightness_(brightness) {}
    void Shade(const Span& span) const override;

private:
    Float4 brightness_;
};

// In the plain colour. a0, a1: the offset from a separate line's middle; a2: from 0 at a ray's base to 1 at
// its tip; a3: the opacity.
class HoopShader : public PixelShader {
public:
    HoopShader(const Palette& palette, float brightness, bool continuous)
        : PixelShader(palette), brightness_(brightness), continuous_(continuous) {}
    void Shade(const Span& span) const override;

protected:
    // Hands `shade` the formula of the band or of the lines.
    template <typename Action>
    void WithFormula(Action shade) const;

private:
    Float4 brightness_;
    bool continuous_;
};

// In a spectrum or a gradient.
class HoopShaderSpectrum final : public HoopShader {
public:
    using HoopShader::HoopShader;
    void Shade(const Span& span) const override;
};

// a0: along the spike, 0 to 1; a1: across it, -1 to 1; a2: the spike's brightness.
class SpikeBallShader final : public PixelShader {
public:
    SpikeBallShader(const Palette& palette, float brightness)
        : PixelShader(palette), brightness_(brightness) {}
    void Shade(const Span& span) const override;

private:
    Float4 brightness_;
};

}  // namespace Render
