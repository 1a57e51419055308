// The shading of the families that fill one shape. Each has a twin among the fragment stages.
#pragma once

#include "hostapi/effect.h"
#include "render/cpu/pixel_shader.h"

namespace Render {

// a0, a1: the offset from the centre, in units of twice the glow's size.
class GlowShader final : public PixelShader {
public:
    static constexpr float kCutOff = 0.005f;  // taken off the falloff, so that a glow ends somewhere

    GlowShader(const Palette& palette, float brightness, float gammaInv)
        : PixelShader(palette), brightness_(brightness), gammaInv_(gammaInv) {}
    void Shade(const Span& span) const override;

private:
    Float4 brightness_, gammaInv_;
};

// a0 along the streak, a1 across it, a2 the spectrum position.
class StreakShader final : public PixelShader {
public:
    static constexpr float kReach = 1.42f;  // a0 at the streak's full length

    // `fanning` is how much the core widens towards the ends.
    StreakShader(const Palette& palette, float brightness, float coreBright, float fanning)
        : PixelShader(palette),
          brightness_(brightness),
          coreBright_(coreBright),
          widening_(fanning / kReach) {}
    void Shade(const Span& span) const override;

private:
    Float4 brightness_, coreBright_, widening_;
};

// What discs and polygons share: a soft edge and an outline, by the depth from the rim (0) to the centre (1).
class FilledShape {
public:
    FilledShape(float brightness, float smoothness, const Outline& outline)
        : brightness_(brightness),
          sharpness_(1 / smoothness),
          outlineIntensity_(outline.intensity),
          perOutline_(1 / outline.thickness),
          outlineSharpness_(1 / outline.feathering),
          outlined_(outline.Shows()) {}

    bool IsOutlined() const { return outlined_; }
    Float4 Plain(Float4 depth) const { return Edge(depth) * brightness_; }
    Float4 Outlined(Float4 depth) const {
        const Float4 outline = Saturate((1 - depth * perOutline_) * outlineSharpness_);
        return Edge(depth) * (brightness_ + outline * outlineIntensity_);
    }

private:
    Float4 Edge(Float4 depth) const { return Saturate(depth * sharpness_); }

    Float4 brightness_, sharpness_, outlineIntensity_, perOutline_, outlineSharpness_;
    bool outlined_;
};

// a0, a1: the offset from the centre, in radii.
class CircleShader final : public PixelShader {
public:
    // A `chroma` above 0 makes the disc a ring of that thickness.
    CircleShader(const Palette& palette, const Completion& completion, const FilledShape& disc, float chroma,
                 float insideSmooth)
        : PixelShader(palette, completion),
          disc_(disc),
          chroma_(chroma),
          perChroma_(1 / chroma),
          insideSharpness_(1 / insideSmooth) {}
    void Shade(const Span& span) const override;

private:
    FilledShape disc_;
    Float4 chroma_, perChroma_, insideSharpness_;
};

// a0: the depth.
class IrisShader final : public PixelShader {
public:
    IrisShader(const Palette& palette, const Completion& completion, const FilledShape& polygon)
        : PixelShader(palette, completion), polygon_(polygon) {}
    void Shade(const Span& span) const override;

private:
    FilledShape polygon_;
};

// a0, a1: texture coordinates.
class CustomShader final : public PixelShader {
public:
    // `extent`, the element's size in pixels, decides how the host samples `image`.
    CustomShader(const Palette& palette, const Completion& completion, float brightness, const PF_InData& in,
                 PF_EffectWorld& image, Vec2 extent);
    void Shade(const Span& span) const override;

private:
    Float4 brightness_;
    Vec2 imageSize_;
    PF_ProgPtr effect_;
    PF_Sampler<PF_Pixel> sampler_;
    PF_SampPB source_;
};

}  // namespace Render
