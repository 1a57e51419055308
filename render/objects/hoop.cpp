// Hoop: a large ring through the light, from which short rays stand out, as one band or as separate lines.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "render/cpu/rasterizer.h"
#include "render/cpu/ray_shaders.h"
#include "render/objects/object_program.h"
#include "render/objects/objects.h"
#include "render/objects/placement.h"
#include "render/objects/scatter.h"

namespace {

// Must change together with the shader's array, as DrawOnGpu uploads up to this many entries at a
// time.
constexpr int kSegmentsPerBatch = 150;  // the length of `hoopOpacity` in hoop_segment.glsl

struct HoopSettings : ObjectSettings, CompletionSettings {
    int count = 0;  // of segments; one more, at the angle of the first, closes the ring
    float hoopLength = 0;
    float hoopCenter = 0;  // the ring's radius, in sizes
    float hoopThick = 0;
    float hoopSpacing = 0;  // from evenly spaced to crowded where the ring is furthest from the light
    bool continuous = false;

    // For each segment: x shortens its ray; y brightens the band's tip, or moves a line outwards.
    std::vector<Vec2> hoopOpacity;
};

// One ray, in the hoop's own frame.
struct Segment {
    Vec2 base;
    Vec2 direction;
    Vec2 ray;  // before it is shortened
    float opacity;
};

// Opaque up to the completion angle, then fading linearly over compSoft's share of what is left of
// the half circle. With a completion of pi/2 and a compSoft of 0.5, the opacity reaches 0 at pi/4
// beyond it. The early return also covers a completion of pi, for which the divisor would be 0.
float SegmentOpacity(const HoopSettings& hoop, float angle) {
    const float beyond = AngleFromUp(kPi - angle + hoop.compRotation) - hoop.completion;
    if (beyond <= 0) return 1;
    return std::max(0.0f, 1 - beyond / (kPi - hoop.completion) / hoop.compSoft);
}

Segment SegmentAt(const RendererState& state, const HoopSettings& hoop, int index) {
    // Runs from 0 to 1. An index equal to the count is a whole turn, which puts the closing
    // segment on the first.
    const float even = static_cast<float>(index) / hoop.count;
    const float centred = 2 * even - 1, squared = centred * centred;
    // A fifth power that is flat in the middle draws the segments towards the half turn: 0.25
    // becomes 0.39. 0, 0.5 and 1 stay put, so the ring still closes at any spacing.
    const float crowded = (squared * squared * centred * 0.5f + 0.5f) * 0.6f + even * 0.4f;
    const float angle = 2 * kPi * Mix(even, crowded, hoop.hoopSpacing);

    // Rays point away from the light, and vanish where the ring passes through it.
    const Vec2 base = (Direction(angle) - Vec2{0, 1}) * hoop.size * hoop.hoopCenter;
    // Taken in pixels, so that the direction is right in frames that are not square.
    const Vec2 direction = DirectionOf(base * state.FrameSize());
    // The logarithm is 0 at an angle of 0, so the ray has no length at the light. It grows quickly
    // at first and then levels off, to about 1.41 hoopLengths at pi.
    const float length = std::log(5 * AngleFromUp(angle) + 1) * 0.5f * hoop.hoopLength;
    return {base, direction, direction * hoop.size * length, SegmentOpacity(hoop, angle)};
}

// Adds a base and a tip for each segment, in the alternating order that a strip needs. The loop
// includes the closing segment, so hoopOpacity must have count + 1 entries. The third value runs
// from 0 at the base to 1 at the tip.
void AddBand(Mesh& mesh, const RendererState& state, const HoopSettings& hoop, const Placement& place) {
    for (int i = 0; i <= hoop.count; ++i) {
        const Segment segment = SegmentAt(state, hoop, i);
        const Vec2 random = hoop.hoopOpacity[i];
        mesh.Add(place(segment.base), {0, 0, 0, segment.opacity});
        mesh.Add(place(segment.base + segment.ray * (1 - random.x)),
                 {0, 0, 1, segment.opacity * (0.8f + 2 * random.y)});
    }
}

// Gives each segment a triangle of its own around its ray. The closing segment is left out, as it
// would draw a second line over the first.
void AddLines(Mesh& mesh, const RendererState& state, const HoopSettings& hoop, const Placement& place) {
    for (int i = 0; i < hoop.count; ++i) {
        const Segment segment = SegmentAt(state, hoop, i);
        const Vec2 random = hoop.hoopOpacity[i];
        const Vec2 side = Sideways(segment.direction) * hoop.hoopThick * 0.01f;
        for (const Vec2 corner : kTriangleCorners) {
            // Turns the corner's x into the position along the ray: 1 is the base and -1 the tip.
            const float along = (1 - corner.x) / 2;
            const Vec2 offset = corner * std::numbers::sqrt2_v<float>;
            mesh.Add(
                place(segment.base + segment.ray * (random.y + (1 - random.x) * along) - side * corner.y),
                {offset.x, offset.y, along, segment.opacity});
        }
    }
}

void DrawOnCpu(RendererState& state, const HoopSettings& hoop, const Placement& place) {
    // The topology has to match the function that fills the mesh: AddBand writes a strip, AddLines
    // a list of triangles.
    Mesh mesh(state, hoop.continuous ? Topology::Strip : Topology::List);
    (hoop.continuous ? AddBand : AddLines)(mesh, state, hoop, place);
    if (hoop.spectrumColor == SpectrumColor::Plain)
        return mesh.Draw(Render::HoopShader(hoop, hoop.brightness, hoop.continuous));
    mesh.Draw(Render::HoopShaderSpectrum(hoop, hoop.brightness, hoop.continuous));
}

// Sends the hoop's parameters in place of finished vertices. Only the random values are uploaded
// per segment, so a change to the shape in SegmentAt has to be made in the shaders too.
void DrawOnGpu(const RendererState& state, const HoopSettings& hoop, const Placement& place) {
    const ObjectProgram program(hoop.continuous ? state.hoopProgram : state.hoopLinesProgram, hoop);
    program.Set("layerSize", state.FrameSize())
        .Set("hoopPos", place.position)
        .Set("hoopScale", hoop.size)
        .Set("hoopAngle", place.rotation)
        .Set("hoopLength", hoop.hoopLength)
        .Set("hoopSides", hoop.count)
        .Set("hoopBrightness", hoop.brightness)
        .Set("hoopCenter", hoop.hoopCenter)
        .Set("hoopThick", hoop.hoopThick)
        .Set("hoopSpacing", hoop.hoopSpacing)
        .Set("completion", hoop.completion)
        .Set("compSoftness", hoop.compSoft)
        .Set("compRotation", hoop.compRotation);
    const Batches batches = hoop.continuous ? Batches::Joined : Batches::Separate;
    ForEachBatch(hoop.hoopOpacity.size(), kSegmentsPerBatch, batches, [&](int first, int count) {
        // Tells the shader which segment the batch begins with, since its array holds only this
        // batch's values.
        program.Set("hoopOffset", first)
            .Set("hoopOpacity", std::span(hoop.hoopOpacity).subspan(first, count));
        if (hoop.continuous) return DrawIndexedStrip(state, 2 * count);
        DrawIndexedTriangles(state, count * kTriangleCorners.size());
    });
}

void DrawHoop(RendererState& state, HoopSettings& hoop) {
    const Vec2 position = PlaceAndTrigger(state, hoop);
    const float brightness = hoop.brightness * MatteFactor(state, hoop);
    if (brightness <= 0) return;

    // The hoop shrinks and fades as the light nears the flare's centre.
    const Vec2 axis = (state.lightPos - state.flareCenter) / Vec2{state.aspect, 1};
    // Serves as the hoop's scale as well as its fade, so a light exactly on the flare's centre
    // gives a hoop of size 0.
    const float distance = Length(axis);
    // Distance stops mattering for the brightness from 0.5 on. With a brightness of 1 and a
    // distance of 0.25 the result is 0.5 * 0.5 = 0.25, while the size below shrinks to a quarter.
    hoop.brightness =
        (0.075f * brightness + 0.425f) * std::min(1.0f, 2 * distance) * std::min(1.0f, brightness);
    hoop.size *= distance;
    hoop.completion = hoop.Triggered(hoop.completion, hoop.completionOffset);

    // With x as the first argument the angle is measured from the y axis, so a light straight
    // along +y from the centre leaves the hoop unturned.
    const Placement place = {position, Rotation(-std::atan2(axis.x, axis.y)), hoop.aspectRatio};
    if (state.gpuFrame) return DrawOnGpu(state, hoop, place);
    DrawOnCpu(state, hoop, place);
}

}  // namespace

void PrepareHoop(RendererState& state, const LensObject& object) {
    HoopSettings hoop{PrepareObjectSettings(state, object), ReadCompletion(object)};
    ApplyScale(hoop, 0.3f);
    ApplyBrightness(hoop, 0.75f);
    hoop.compRotation = -hoop.compRotation;
    hoop.count = Truncate(object.Slider(Param::Complexity));
    hoop.continuous = object.Checked(Param::Continuous);
    hoop.hoopLength = Percent(object, Param::Thickness);
    hoop.hoopCenter = object.Slider(Param::HoopDistance) * 0.015f;
    hoop.hoopThick = Percent(object, Param::LineThickness);
    // A band has no spacing of its own and uses the most crowded layout.
    hoop.hoopSpacing = hoop.continuous ? 1 : Percent(object, Param::LineSpacing);
    // With no radius all the segments would share one base and have no direction.
    if (hoop.hoopCenter == 0) return;

    const Animation animation(state, object);
    const float detail = object.Slider(Param::Detail) * 0.004f;
    const auto nextValue = [&] {
        // Kept in a statement of its own: C++ does not fix the order in which the operands of a
        // product are evaluated, and this way NextWave runs before NextFraction.
        const float wave = animation.NextWave();
        return wave * NextFraction() * detail;
    };
    // Must come right before the loop, so that the same seed gives the same values to the same
    // segments.
    SeedRandom(state, object, /*skipped=*/2);
    // One entry more than the count, for the segment that closes the ring.
    hoop.hoopOpacity.resize(hoop.count + 1);
    for (Vec2& pair : hoop.hoopOpacity) {
        pair.x = nextValue();
        pair.y = nextValue();
    }
    DrawHoop(state, hoop);
}
