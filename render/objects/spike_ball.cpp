// Spike Ball: a burst of straight spikes, each with its own length, thickness and brightness.
#include <algorithm>
#include <vector>

#include "render/cpu/rasterizer.h"
#include "render/cpu/ray_shaders.h"
#include "render/objects/object_program.h"
#include "render/objects/objects.h"
#include "render/objects/placement.h"
#include "render/objects/scatter.h"

namespace {

constexpr int kSpikesPerBatch = 150;  // the length of `spikes` in spike_ball.vert

// Must stay at four floats in the shader's order, as SetRecords casts each record to one Float4.
struct Spike {
    float angle, length, thickness, brightness;
};

struct SpikeBallSettings : ObjectSettings {
    std::vector<Spike> spikes;
    float rotation = 0;
};

void DrawOnGpu(const RendererState& state, const SpikeBallSettings& ball, const Placement& place) {
    const ObjectProgram program(state.spikeBallProgram, ball);
    program.Set("spikePos", place.position)
        .Set("spikeScale", ball.size)
        .Set("spikeRotation", place.rotation)
        .Set("spikeBrightness", ball.brightness);
    // 320 spikes go out as batches of 150, 150 and 20, and an empty ball makes no draw call.
    ForEachBatch(ball.spikes.size(), kSpikesPerBatch, Batches::Separate, [&](int first, int count) {
        program.SetRecords("spikes", std::span(ball.spikes).subspan(first, count));
        DrawIndexedTriangles(state, count * kTriangleCorners.size());
    });
}

void DrawOnCpu(RendererState& state, const SpikeBallSettings& ball, const Placement& place) {
    Mesh mesh(state, Topology::List);
    for (const auto [angle, length, thickness, brightness] : ball.spikes) {
        const Vec2 ray = Direction(angle) * length;
        const Vec2 forward = ray * ball.size;
        // `ray` already carries the length, so thickness is a proportion of it: a spike half as
        // long is also half as wide. The quarter turn precedes the scaling by size, so an uneven
        // stretch distorts the ball as a whole.
        const Vec2 side = Sideways(ray) * ball.size * thickness;
        for (const Vec2 corner : kTriangleCorners) {
            // Corners behind the centre are pulled up to it, so a spike starts at the middle of
            // the ball and reaches one way only.
            const float along = std::max(0.0f, corner.x);
            mesh.Add(place(forward * along + side * corner.y), {along, corner.y, brightness});
        }
    }
    mesh.Draw(Render::SpikeBallShader(ball, ball.brightness));
}

void DrawSpikeBall(RendererState& state, SpikeBallSettings& ball) {
    // Fills in triggerValue, which RayAngle needs below, and alters the size and brightness before
    // they are used.
    const Vec2 position = PlaceAndTrigger(state, ball);
    ball.brightness *= MatteFactor(state, ball);
    if (ball.brightness <= 0) return;

    // RayAngle is defined for a frame turned by its negative, hence the minus sign.
    const Placement place = {position, Rotation(-RayAngle(state, ball, position, ball.rotation)),
                             ball.aspectRatio};
    if (state.gpuFrame) return DrawOnGpu(state, ball, place);
    DrawOnCpu(state, ball, place);
}

int32_t ScrambledSeed(int32_t seed) {
    // The unsigned cast makes the multiplication wrap where signed overflow would be undefined.
    // The shift happens before the mask, which keeps the seed from 0 to kLargestRandom, even for a
    // negative input.
    return (static_cast<uint32_t>(seed) * 704407561 - 971428194) >> 16 & kLargestRandom;
}

}  // namespace

void PrepareSpikeBall(RendererState& state, const LensObject& object) {
    SpikeBallSettings ball{PrepareObjectSettings(state, object)};
    ApplyScale(ball, 0.3f);
    ApplyBrightness(ball, 0.8f);
    ball.rotation = -ObjectRotation(state, object);
    // At 100 this gives 3, which the scale unit of 0.3 turns into 0.9 frame heights when the other
    // scales are neutral and nothing is random.
    const float length = object.Slider(Param::Length) * 0.03f;
    const float thickness = object.Slider(Param::Thickness) * 0.0025f;
    const Animation animation(state, object);
    const RaySpacing spacing(object);

    // Seeds the generator directly, without passing over any draws.
    gRandomState = ScrambledSeed(ObjectSeed(state, object));
    for (int i = 0; i < spacing.Count(); ++i) {
        Spike& spike = ball.spikes.emplace_back();
        const float lengthWave = animation.NextWave();
        spike.angle = spacing.NextAngle(i);
        // NextShare moves the other way from NextReduction: for a fraction of 0.8 and an amount of
        // 0.5 it gives 0.9, where the other gives 0.6. Swapping them would change the spikes of a
        // given seed.
        spike.length = NextShare(lengthWave * Percent(object, Param::LengthRandom)) * length;
        spike.thickness = NextShare(Percent(object, Param::ThicknessRandom)) * thickness;
        // Drawn in a statement of its own, so that its two draws are sure to come before the one
        // in NextReduction.
        const float brightnessWave = animation.NextWave();
        spike.brightness = NextReduction(brightnessWave * Percent(object, Param::BrightnessRandom));
    }
    DrawSpikeBall(state, ball);
}
