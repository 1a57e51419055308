// Glow: a soft light that falls off with a power of the distance from its centre.
#include <algorithm>
#include <cmath>

#include "render/cpu/rasterizer.h"
#include "render/cpu/shape_shaders.h"
#include "render/objects/object_program.h"
#include "render/objects/objects.h"
#include "render/objects/placement.h"

namespace {

// Gammas below this are not drawn, which also limits gammaInv to 20.
constexpr float kLeastGamma = 0.05f;

struct GlowSettings : ObjectSettings {
    float gammaInv = 0;
    float rotation = 0;
};

// The pixels within which the glow is above its cut-off.
PixelBox GlowBox(const RendererState& state, const GlowSettings& glow, Vec2 position, Rotation turn) {
    const float extent = 2 * glow.brightness * std::pow(Render::GlowShader::kCutOff, -1 / glow.gammaInv) - 1;
    const Vec2 radii = glow.size * extent;
    // Half the width and height of the upright box around the turned shape; a quarter turn swaps
    // the two radii. The absolute values make the turn's sign irrelevant, so the caller can pass
    // the backward turn.
    const Vec2 half = {(std::abs(turn.sin * radii.y) + std::abs(turn.cos * radii.x)) * glow.aspectRatio,
                       std::abs(turn.cos * radii.y) + std::abs(turn.sin * radii.x)};
    const Vec2 low = (position - half) * state.FrameSize(), high = (position + half) * state.FrameSize();
    // Clipped to the buffer. A glow wholly outside ends up with its low edge at or beyond its high
    // one, which DrawGlow checks for.
    return {std::max(0, Truncate(low.x)), std::max(0, Truncate(low.y)),
            std::min(Truncate(high.x), state.bufferWidth), std::min(Truncate(high.y), state.bufferHeight)};
}

void DrawOnGpu(const RendererState& state, const GlowSettings& glow, Vec2 position, Rotation turnBack,
               const PixelBox& box) {
    const ObjectProgram program(state.glowProgram, glow);
    program.Set("glowPos", position)
        .Set("glowScale", Vec2{1, 1} / glow.size)
        .Set("glowBrightness", glow.brightness)
        .Set("glowGamma", glow.gammaInv)
        .Set("glowRotation", turnBack);
    DrawUnitQuad(state, box);
}

void DrawOnCpu(RendererState& state, const GlowSettings& glow, Vec2 position, Rotation turnBack,
               const PixelBox& box) {
    Mesh mesh(state, Topology::Fan);
    for (const Vec2 corner : kQuadCorners) {
        // The result changes linearly across the quad, so interpolating between the corners gives
        // the right value at the pixels in between.
        const Vec2 local = turnBack((corner - position) / Vec2{glow.aspectRatio, 1}) / glow.size * 0.5f;
        mesh.Add(corner, {local.x, local.y});
    }
    // Limits the drawing to the glow's box. The frame's box is put back afterwards, or later
    // objects would be clipped to this glow.
    state.scissorBox = box;
    mesh.Draw(Render::GlowShader(glow, glow.brightness, glow.gammaInv));
    state.scissorBox = state.frameBox;
}

void DrawGlow(RendererState& state, GlowSettings& glow) {
    const Vec2 position = PlaceAndTrigger(state, glow);
    const float brightness = glow.brightness * MatteFactor(state, glow);
    if (brightness <= 0) return;

    // A glow that is less than fully bright shrinks instead of dimming.
    glow.brightness = brightness > 1 ? brightness * (0.5f * brightness + 0.5f) : 1;
    // Both formulas give 1 at a brightness of 1, so the change from shrinking to brightening has
    // no jump. A brightness of 0.5 scales the size by 0.65 * 0.5 = 0.325, and a brightness of 2
    // becomes 3.
    if (brightness <= 1) glow.size *= (0.7f * brightness + 0.3f) * brightness;
    // Both drawing paths divide by the size.
    if (glow.size.x <= 0 || glow.size.y <= 0) return;

    const Rotation turnBack(-GlowAngle(state, glow, position, glow.rotation));
    const PixelBox box = GlowBox(state, glow, position, turnBack);
    if (box.Empty()) return;
    if (state.gpuFrame) return DrawOnGpu(state, glow, position, turnBack, box);
    DrawOnCpu(state, glow, position, turnBack, box);
}

}  // namespace

void PrepareGlow(RendererState& state, const LensObject& object) {
    GlowSettings glow{PrepareObjectSettings(state, object)};
    ApplyScale(glow, 0.2f);
    ApplyBrightness(glow, 0.8f);

    const float gamma = object.Slider(Param::Gamma);
    const float strongest = std::max({glow.color.r, glow.color.g, glow.color.b});
    // Guards the two divisions below, by the gamma and by the strongest channel; a black glow
    // would add nothing anyway.
    if (gamma < kLeastGamma || strongest <= 0) return;
    glow.gammaInv = 1 / gamma;
    glow.color = glow.color / strongest;
    // Moves the colour's strength into the brightness, where it takes part in the shrinking. (0.5,
    // 0.25, 0) becomes (1, 0.5, 0) at half the brightness.
    glow.brightness *= strongest;
    glow.spectrumLoops *= 0.2f;
    glow.rotation = ObjectRotation(state, object);
    DrawGlow(state, glow);
}
