// Shimmer and Glint: stars of rays with random, animated lengths. A Shimmer's rays form one closed fan; each
// of a Glint's is a narrow triangle of its own.
#include <vector>

#include "render/cpu/rasterizer.h"
#include "render/cpu/ray_shaders.h"
#include "render/objects/object_program.h"
#include "render/objects/objects.h"
#include "render/objects/placement.h"
#include "render/objects/scatter.h"

namespace {

constexpr int kRaysPerBatch = 150;    // the length of `spikes` in spikes.glsl
constexpr float kGlintWidth = 0.03f;  // half the base of a ray of length 1, at thickness 1

// PrepareShimmer and PrepareGlint fill this, and DrawSpikes takes it by value, so what placing,
// the trigger and the matte do to one star never reaches the next.
struct SpikeSettings : ObjectSettings, CompletionSettings {
    // Angles are in radians. A length is a factor on the star's size, so 0.5 reaches half as far
    // as 1.
    std::vector<Vec2> spikes;  // angle and length
    float rotation = 0;
    float thickness = 0;
    bool isGlint = false;
};

// Both kinds send their rays as the same pairs of angle and length; the program chosen here
// decides what becomes of them.
void DrawOnGpu(const RendererState& state, const SpikeSettings& star, const Placement& place,
               const Completion& completion) {
    const ObjectProgram program(star.isGlint ? state.glintProgram : state.spikeProgram, star);
    program.SetCompletion(completion);
    program.Set("spikePos", place.position)
        .Set("spikeScale", star.size)
        .Set("spikeRotation", place.rotation)
        .Set("spikeBrightness", star.brightness)
        .Set("spikeThickness", star.thickness);
    // A Shimmer's triangle spans two neighbouring rays, so a plain cut between two batches would
    // lose the triangle across it. A Glint's rays share nothing and can be cut anywhere.
    const Batches batches = star.isGlint ? Batches::Separate : Batches::Joined;
    ForEachBatch(star.spikes.size(), kRaysPerBatch, batches, [&](int first, int count) {
        program.Set("spikes", std::span(star.spikes).subspan(first, count));
        // The extra vertex is the centre. A full batch of 150 rays takes 151 vertices for a
        // Shimmer and 601 for a Glint, whose rays need four each.
        DrawIndexedFan(state, (star.isGlint ? 4 * count : count) + 1);
    });
}

void DrawShimmerOnCpu(RendererState& state, const SpikeSettings& star, const Placement& place,
                      const Completion& completion) {
    const Rotation turn = completion.Turn();
    Mesh mesh(state, Topology::Fan);
    mesh.Add(place.position, {});
    for (const auto [angle, length] : star.spikes) {
        // The ray turned by the completion goes to the shader alone. The position is made from the
        // unturned ray, since the placement brings its own rotation.
        const Vec2 ray = Direction(angle), direction = turn(ray);
        mesh.Add(place(ray * star.size * length), {1, 0, direction.x, direction.y});
    }
    mesh.Draw(Render::SpikeShader(star, completion, star.brightness));
}

void DrawGlintOnCpu(RendererState& state, const SpikeSettings& star, const Placement& place,
                    const Completion& completion) {
    const Rotation turn = completion.Turn();
    Mesh mesh(state, Topology::Fan);
    mesh.Add(place.position, {0.0001f});
    for (const auto [angle, length] : star.spikes) {
        const Vec2 ray = Direction(angle), direction = turn(ray);
        // The base grows with the ray's length, so long and short rays keep the same proportions.
        // At thickness 1, a ray of length 0.5 has half a base of 0.015 times the star's size.
        const Vec2 side = Sideways(ray) * star.size * (kGlintWidth * star.thickness * length);
        // Thickness and length are left out here, so the values the shader sees across a ray do
        // not depend on how wide or long it is.
        const Vec2 sideDirection = Sideways(direction) * kGlintWidth;
        mesh.Add(place(-side), {1, 0, -sideDirection.x, -sideDirection.y});
        mesh.Add(place(ray * star.size * length), {1, 1, direction.x, direction.y});
        mesh.Add(place(side), {1, 0, sideDirection.x, sideDirection.y});
        // Going back to the centre ends the ray. The fan makes the triangles centre, side, tip and
        // centre, tip, side; the two that link it to the next ray have the centre twice and so
        // cover nothing.
        mesh.Add(place.position, {0, 1, direction.x, direction.y});  // no area lies between two rays
    }
    mesh.Draw(Render::GlintShader(star, completion, star.brightness));
}

// Shared end of both kinds. It settles position and brightness first, then builds the placement
// and completion that all three drawing functions take.
void DrawSpikes(RendererState& state, SpikeSettings star) {
    const Vec2 position = PlaceAndTrigger(state, star);
    star.brightness *= MatteFactor(state, star);
    if (star.brightness <= 0) return;

    const float angle = RayAngle(state, star, position, star.rotation);
    // The placement turns by the negated angle, while the completion below is given the angle
    // itself; a change of sign in one has to be matched in the other.
    const Placement place = {position, Rotation(-angle), star.aspectRatio};
    const Completion completion = PlaceCompletion(state, star, star, position, angle, /*followed=*/angle);
    if (state.gpuFrame) return DrawOnGpu(state, star, place, completion);
    if (star.isGlint) return DrawGlintOnCpu(state, star, place, completion);
    DrawShimmerOnCpu(state, star, place, completion);
}

}  // namespace

void PrepareShimmer(RendererState& state, const LensObject& object) {
    constexpr int kPasses = 3;  // each with lengths of its own, and a third of a ray further round
    SpikeSettings star{PrepareObjectSettings(state, object), ReadCompletion(object)};
    ApplyScale(star, 1);
    ApplyBrightness(star, 0.02f);
    const int count = Truncate(object.Slider(Param::Complexity));
    const float detail = object.Slider(Param::Detail) * 0.009f;
    const float orientation = -Radians(object.Slider(Param::ShapeOrientation));
    const Animation animation(state, object);

    // Seeded once, ahead of the passes, so that they carry on along one random sequence. Seeding
    // inside the loop would give all three the same lengths.
    SeedRandom(state, object, /*skipped=*/2);
    for (int pass = 0; pass < kPasses; ++pass) {
        // With a count of 10 the three passes start at 0, 12 and 24 degrees before the object's
        // own rotation is taken off.
        star.rotation = pass * (2 * kPi / kPasses) / count - ObjectRotation(state, object);
        star.spikes.clear();
        for (int i = 0; i < count; ++i) {
            const float wave = animation.NextWave();
            // The divisor is count - 1 because the last ray falls a full turn after the first: 10
            // rays stand 40 degrees apart, and i = 9 arrives at 360.
            const Vec2 ray = {i * 2 * kPi / (count - 1) + orientation, NextShare(wave * detail)};
            // The last ray copies the first, length included, or the star would show a step at the
            // seam. Its own random length has been drawn all the same. The test for i > 0 keeps
            // front() off an empty vector when the count is 1.
            star.spikes.push_back(i == count - 1 && i > 0 ? star.spikes.front() : ray);  // the fan closes
        }
        DrawSpikes(state, star);
    }
}

void PrepareGlint(RendererState& state, const LensObject& object) {
    SpikeSettings star{PrepareObjectSettings(state, object), ReadCompletion(object)};
    ApplyScale(star, 0.3f);
    ApplyBrightness(star, 0.015f);
    star.rotation = -ObjectRotation(state, object);
    star.thickness = Percent(object, Param::Thickness);
    star.isGlint = true;
    const float length = object.Slider(Param::Length) * 0.03f;
    const float lengthRandom = Percent(object, Param::LengthRandom);
    const Animation animation(state, object);
    const RaySpacing spacing(object);

    SeedRandom(state, object);
    // The state is replaced by the first number drawn after seeding. Leaving this out would change
    // the look of existing Glints.
    gRandomState = NextRandom();
    for (int i = 0; i < spacing.Count(); ++i) {
        // Wave, angle and share are fetched in this order for each ray. Values that come from the
        // shared random sequence would change if the order did.
        const float wave = animation.NextWave();
        const float angle = spacing.NextAngle(i);
        star.spikes.push_back({angle, NextShare(wave * lengthRandom) * length});
    }
    DrawSpikes(state, std::move(star));
}
