// Streak: a long thin line with a glowing core, whose ends can fan out, in one or more copies.
#include <algorithm>
#include <array>
#include <cmath>

#include "render/cpu/rasterizer.h"
#include "render/cpu/shape_shaders.h"
#include "render/objects/object_program.h"
#include "render/objects/objects.h"
#include "render/objects/placement.h"
#include "render/objects/scatter.h"

namespace {

// size.x is the length and size.y the thickness.
struct StreakSettings : ObjectSettings {
    float rotation = 0;
    // How far one end reaches as a share of the other. The slider gives 0.1 at 0 and 1, two equal
    // ends, at 100.
    float symmetry = 0;
    float fanEnds = 0;
    float coreBright = 0;
    float fanFeathering = 0;
};

// The rim is a long hexagon; its last point closes the fan.
constexpr int kRimPoints = 7;
// In radians, and in step with the order of RimLengths: 0 and pi are the points at the middle of
// the line, pi / 4 and 3 pi / 4 the corners of one end, 5 pi / 4 and 7 pi / 4 those of the other.
constexpr std::array<float, kRimPoints> kRimAngles = {0,           kPi / 4, 3 * kPi / 4, kPi, 5 * kPi / 4,
                                                      7 * kPi / 4, 0};
constexpr float kRimHeight = 1.15f;

// Factors on the rim points, x along the line and y across it. Symmetry 0.5 with fanEnds 1.5 gives
// corners of {0.5, 1.5} on one side and {1, 1.5} on the other. A symmetry under 0.1 would also
// narrow its end, by the factor 10 * symmetry.
std::array<Vec2, kRimPoints> RimLengths(const StreakSettings& streak) {
    const Vec2 middle = {1, 1};
    const Vec2 right = {streak.symmetry, std::min(10 * streak.symmetry, 1.0f) * streak.fanEnds};
    const Vec2 left = {1, streak.fanEnds};
    return {middle, right, right, middle, left, left, middle};
}

void DrawOnGpu(const RendererState& state, const StreakSettings& streak, const Placement& place) {
    const ObjectProgram program(state.streakProgram, streak);
    program.Set("streakAngles", kRimAngles)
        .Set("streakLengths", RimLengths(streak))
        .Set("streakPos", place.position)
        .Set("streakScale", streak.size)
        .Set("streakBrightness", streak.brightness)
        .Set("streakRotation", place.rotation)
        .Set("coreBright", streak.coreBright)
        .Set("fanEnds", streak.fanEnds)
        .Set("outerFeathering", streak.fanFeathering);
    // Seven rim points and the centre.
    DrawIndexedFan(state, kRimPoints + 1);
}

void DrawOnCpu(RendererState& state, const StreakSettings& streak, const Placement& place) {
    Mesh mesh(state, Topology::Fan);
    mesh.Add(place.position, {0.0001f, 0.0001f});
    const std::array lengths = RimLengths(streak);
    for (int i = 0; i < kRimPoints; ++i) {
        // The height factor is applied before the fan's lengths, so it raises the middle points
        // and the corners alike.
        const Vec2 rim = Direction(kRimAngles[i]) * Vec2{1, kRimHeight};
        // The shader's second value follows the fanned shape only as far as the feathering says:
        // at 0 it ignores lengths[i].y, at 1 it is multiplied by it in full. The third grows
        // towards the ends and is smaller on the shortened side.
        mesh.Add(place(rim * streak.size * lengths[i]),
                 {rim.x * Render::StreakShader::kReach, rim.y * Mix(1.0f, lengths[i].y, streak.fanFeathering),
                  std::abs(rim.x) * lengths[i].x});
    }
    // Zero unless the ends are wider than the middle. With fanEnds 2 and full feathering it is
    // 0.1.
    const float fanning = streak.fanFeathering * std::max(0.0f, (streak.fanEnds - 1) * 0.1f);
    mesh.Draw(Render::StreakShader(streak, streak.brightness, streak.coreBright, fanning));
}

// Takes a copy, because the matte factor is multiplied into the brightness and the caller uses the
// same settings for its next replica.
void DrawStreak(RendererState& state, StreakSettings streak) {
    const Vec2 position = PlaceAndTrigger(state, streak);
    streak.brightness *= MatteFactor(state, streak);
    if (streak.brightness <= 0) return;

    const Placement place = {position, Rotation(GlowAngle(state, streak, position, streak.rotation)),
                             streak.aspectRatio};
    if (state.gpuFrame) return DrawOnGpu(state, streak, place);
    DrawOnCpu(state, streak, place);
}

}  // namespace

void PrepareStreak(RendererState& state, const LensObject& object) {
    const float coreIntensity = object.Slider(Param::CoreIntensity);
    // Without a core the streak is not drawn at all, which also keeps the division by
    // coreIntensity below away from zero.
    if (coreIntensity <= 0) return;

    StreakSettings streak{PrepareObjectSettings(state, object)};
    ApplyScale(streak, 1);
    ApplyBrightness(streak, 1);
    streak.spectrumLoops *= 2.5f;
    streak.symmetry = object.Slider(Param::Symmetry) * 0.009f + 0.1f;
    streak.fanEnds = Percent(object, Param::FanEnds) + 1;
    // An inverse: a slider at 30 gives 3, at 90 it gives 1, so a smaller value stands for a
    // stronger core.
    streak.coreBright = 90 / coreIntensity;
    streak.fanFeathering = Percent(object, Param::FanFeathering);
    // Kept apart from streak.size, which the loop overwrites, so that one copy's random reduction
    // is not passed on to the next.
    const Vec2 size =
        streak.size * Vec2{0.12f * object.Slider(Param::Length), 0.0008f * object.Slider(Param::Thickness)};

    const int copies = Truncate(object.Slider(Param::ReplicatorCopies));
    // The angle is shared out among the copies: 180 degrees over 4 copies puts them 45 degrees
    // apart. With no copies the step goes unused.
    const float step = Radians(object.Slider(Param::ReplicatorAngle)) / copies;
    SeedRandom(state, object);
    for (int i = 0; i < copies; ++i) {
        // Counted in steps, since it is added to i before the multiplication. A fraction of 0.5
        // leaves the copy exactly in its place.
        const float jitter = (NextFraction() - 0.5f) * Percent(object, Param::SpacingRandom);
        const float scale = NextReduction(Percent(object, Param::ReplicatorScaleRandom));
        streak.rotation = (jitter + i) * step + ObjectRotation(state, object);
        streak.size = size * scale;
        // Both random numbers are drawn before this test, so a copy reduced to nothing does not
        // shift the values of those after it.
        if (scale > 0) DrawStreak(state, streak);
    }
}
