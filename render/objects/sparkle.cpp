// Sparkle: a ring of small soft streaks, each pointing along its own ray, which twinkle.
#include <algorithm>
#include <numbers>
#include <vector>

#include "render/cpu/rasterizer.h"
#include "render/cpu/ray_shaders.h"
#include "render/objects/object_program.h"
#include "render/objects/objects.h"
#include "render/objects/placement.h"
#include "render/objects/scatter.h"

namespace {

constexpr int kSparklesPerBatch = 75;  // the length of the arrays in sparkle.vert

// SetRecords casts each record to one Float4, so this must stay at four floats in the order that
// the shader reads. A fifth field would not compile.
struct Sparkle {
    float angle, length, spread, brightness;
};

struct SparkleSettings : ObjectSettings, CompletionSettings {
    std::vector<Sparkle> sparkles;
    // Runs parallel to `sparkles`: the same index means the same sparkle, and both must have the
    // same length.
    std::vector<float> sparkleThickness;
    float rotation = 0;
};

// The spread waits for the trigger, so its draws follow those of all the sparkles.
void SpreadSparkles(SparkleSettings& ring) {
    // Held at 0 or above, since a negative spread would carry the sparkles through the centre to
    // the opposite side.
    const float spread =
        std::max(0.0f, ring.Triggered(ring.object->Slider(Param::Spread), ring.spreadOffset));
    const float spreadRandom = Percent(*ring.object, Param::SparkleSpreadRandom);
    // A spread of 100 without randomness puts the sparkles at 0.3 of the ring's size.
    for (Sparkle& sparkle : ring.sparkles) sparkle.spread = NextReduction(spreadRandom) * spread * 0.003f;
}

// Completion dims whole sparkles, never a part of one.
void CompleteSparkles(SparkleSettings& ring, const Completion& completion) {
    if (!completion.IsPartial()) return;
    for (Sparkle& sparkle : ring.sparkles) {
        // Measured from the middle of the opening, either way round, so both sides fade alike.
        const float angle = AngleFromUp(sparkle.angle + completion.offset);
        sparkle.brightness *= CompletionFactor(angle, completion.reach, completion.FadeRate())[0];
    }
}

void DrawOnGpu(const RendererState& state, const SparkleSettings& ring, const Placement& place) {
    const ObjectProgram program(state.sparkleProgram, ring);
    program.Set("sparklePos", place.position)
        .Set("sparkleScale", ring.size)
        .Set("sparkleRotation", place.rotation)
        .Set("sparkleBrightness", ring.brightness);
    // 160 sparkles go out as batches of 75, 75 and 10. Both arrays are cut at the same place,
    // which keeps each thickness with its sparkle.
    ForEachBatch(ring.sparkles.size(), kSparklesPerBatch, Batches::Separate, [&](int first, int count) {
        program.SetRecords("sparkles", std::span(ring.sparkles).subspan(first, count));
        program.Set("sparkleThickness", std::span(ring.sparkleThickness).subspan(first, count));
        DrawIndexedTriangles(state, count * kTriangleCorners.size());
    });
}

void DrawOnCpu(RendererState& state, const SparkleSettings& ring, const Placement& place) {
    Mesh mesh(state, Topology::List);
    for (size_t i = 0; i < ring.sparkles.size(); ++i) {
        const auto [angle, length, spread, brightness] = ring.sparkles[i];
        const Vec2 ray = Direction(angle) * ring.size;
        const Vec2 forward = ray * 0.1f;
        // The quarter turn comes after the scaling by size, so the streak's width stays at right
        // angles to its ray when the stretch is uneven.
        const Vec2 side = Sideways(forward) * ring.sparkleThickness[i] * 0.03f;
        for (const Vec2 corner : kTriangleCorners) {
            const Vec2 offset = corner * std::numbers::sqrt2_v<float>;
            mesh.Add(place(forward * length * corner.x + side * corner.y + ray * spread),
                     {offset.x, offset.y, spread * 10 - length * 0.5f * corner.x, brightness});
        }
    }
    mesh.Draw(Render::SparkleShader(ring, ring.brightness));
}

void DrawSparkles(RendererState& state, SparkleSettings& ring) {
    // The trigger comes first because the brightness, spread and completion below depend on its
    // value.
    const Vec2 position = PlaceAndTrigger(state, ring);
    ring.brightness *= MatteFactor(state, ring);
    // Tested after the trigger and the matte box, either of which can leave nothing to draw.
    if (ring.brightness <= 0) return;

    const float angle = RayAngle(state, ring, position, ring.rotation);
    SpreadSparkles(ring);
    // Passing the whole angle as `followed` makes an opening that follows the object's rotation
    // stay fixed among the sparkles.
    CompleteSparkles(ring, PlaceCompletion(state, ring, ring, position, angle, /*followed=*/angle));
    const Placement place = {position, Rotation(-angle), ring.aspectRatio};
    if (state.gpuFrame) return DrawOnGpu(state, ring, place);
    DrawOnCpu(state, ring, place);
}

}  // namespace

void PrepareSparkle(RendererState& state, const LensObject& object) {
    SparkleSettings ring{PrepareObjectSettings(state, object), ReadCompletion(object)};
    ApplyScale(ring, 1);
    ApplyBrightness(ring, 0.2f);
    // Negative because the rays' frame is turned by minus this angle in DrawSparkles.
    ring.rotation = -ObjectRotation(state, object);
    const float length = object.Slider(Param::Length) * 0.03f;
    const float thickness = object.Slider(Param::Thickness) * 0.02f;
    const Animation animation(state, object);
    const RaySpacing spacing(object);

    SeedRandom(state, object, /*skipped=*/2);
    // Each sparkle takes eight draws here: two for each wave and one each for angle, length,
    // brightness and thickness. Reordering these statements would change the look of a given seed.
    for (int i = 0; i < spacing.Count(); ++i) {
        Sparkle& sparkle = ring.sparkles.emplace_back();
        // At this depth the wave stays between 0.5 and 1 even at the full animation amount.
        const float lengthWave = animation.NextWave(/*depth=*/0.5f);
        sparkle.angle = spacing.NextAngle(i);
        // The wave scales the randomness, not the length itself, so animation leaves lengths alone
        // when their randomness is 0. With 50% randomness, a wave of 0.5 and a fraction of 0.8,
        // the factor is 1 - 0.8 x 0.25 = 0.8.
        sparkle.length = NextReduction(Percent(object, Param::LengthRandom) * lengthWave) * length;
        const float brightnessWave = animation.NextWave();
        sparkle.brightness = NextReduction(Percent(object, Param::BrightnessRandom) * brightnessWave);
        ring.sparkleThickness.push_back(NextReduction(Percent(object, Param::ThicknessRandom)) * thickness);
    }
    DrawSparkles(state, ring);
}
