// Whole pictures, by how much light they hold and where.
#include <cmath>

#include "tests/render/objects/object_fixture.h"

namespace {

using enum Param;
using enum LensObjectType;

// How much light a picture holds and where its weight lies, in pixels. Channels count unequally, so that a
// change of hue shows too.
struct Moments {
    double total = 0, x = 0, y = 0;
};

// Sums the weighted light, then divides the position sums by it. Red 1 at x = 10 and blue 1 at x =
// 20 give a total of 4 and x = (10 + 60) / 4 = 17.5. For a black picture the position is 0 / 0, so
// only the total may be used there.
Moments MomentsOf(const standin::Picture& picture) {
    Moments sums;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const PF_PixelFloat pixel = picture.At(x, y);
            const double light = pixel.red + 2 * pixel.green + 3 * pixel.blue;
            sums = {sums.total + light, sums.x + light * x, sums.y + light * y};
        }
    }
    return {sums.total, sums.x / sums.total, sums.y / sums.total};
}

// One list serves every family, because Apply passes over what a type lacks. Each case's own
// changes are added behind it.
const Changes kAllRandom = {{ColorSource, ::ColorSource::Custom},
                            {Color, 0xE08030},
                            {Seed, 1234},
                            {AnimationSpeed, 30},
                            {AnimationAmount, 80},
                            {SpacingRandom, 70},
                            {LengthRandom, 90},
                            {ThicknessRandom, 60},
                            {BrightnessRandom, 75},
                            {ScaleRandom, 65},
                            {ColorRandom, 55},
                            {RotationRandom, 45},
                            {OrientationRandom, 35},
                            {OffsetRandom, 40},
                            {SpreadRandom, 50},
                            {Smoothness, 70},
                            {SmoothnessRandom, 85},
                            {CompletionRotationRandom, 95},
                            {Completion, 200},
                            {Detail, 90}};

using WholePicture = ObjectTest;

// Saved flares must keep their looks, so this pins the seeds and the order of the random draws. The figures
// come from a separate double-precision model of the families, never from this renderer.
TEST_F(WholePicture, EveryFamilyKeepsItsRandomSequence) {
    // The hoop appears twice, continuous and broken up, since the two settings give different
    // pictures from the same seed.
    const struct {
        LensObjectType type;
        Changes changes;
        Moments expected;
    } cases[] = {
        {Streak, {{ReplicatorCopies, 4}, {ReplicatorScaleRandom, 80}}, {6996.62, 111.87, 75.35}},
        {MultiIris,
         {{NumberOfObjects, 6}, {Scale, 120}, {PolygonSides, 3}, {BladeNotching, 60}},
         {495.878, 164.65, 87.17}},
        {LensOrbs,
         {{NumberOfObjects, 12}, {Offset, 130, -20}, {OutlineIntensity, 150}},
         {159.842, 109.49, 78.15}},
        {Shimmer, {{Complexity, 9}}, {5225.71, 108.10, 91.55}},
        {Glint, {{Complexity, 7}, {Thickness, 300}, {Length, 100}}, {212.579, 94.94, 87.30}},
        {Sparkle, {{Complexity, 8}, {Thickness, 500}}, {142.596, 114.83, 75.76}},
        {SpikeBall, {{Complexity, 5}}, {1411.83, 76.14, 67.52}},
        {Hoop, {{Complexity, 50}, {HoopDistance, 90}}, {3625.18, 194.50, 83.70}},
        {Hoop,
         {{Complexity, 50}, {HoopDistance, 90}, {Continuous, false}, {LineThickness, 200}},
         {1289.31, 190.99, 83.49}},
    };
    for (const auto& [type, changes, expected] : cases) {
        const FlareDocument document = FlareOf(type, kAllRandom + changes);
        // The trace names only the object, so the two hoop cases are told apart by their expected
        // figures.
        SCOPED_TRACE(document.objects[0]->name);
        standin::Picture picture(320, 180, 32);
        FrameRequest frame = FrameOf(picture, Path::Cpu);
        // The time, evolution and seed offset are part of the pinned input: changing one of them
        // calls for new expected figures.
        frame.timeSeconds = 2;
        frame.evolutionDegrees = 15;
        Draw(frame, document, {.light = {0.3137f, 0.3571f}, .seedOffset = 7});

        const Moments moments = MomentsOf(picture);
        // The light may differ by a thousandth of itself, the position by 0.03 pixels whatever the
        // picture's brightness.
        EXPECT_NEAR(moments.total, expected.total, 1e-3 * expected.total);
        EXPECT_NEAR(moments.x, expected.x, 0.03);
        EXPECT_NEAR(moments.y, expected.y, 0.03);
    }
}

TEST_F(WholePicture, OrbsThatRenderOnceShareTheFramesFirstSeed) {
    // Two orb objects with different seeds in one flare, the first keeping its default seed.
    const auto twoSeeds = [&](bool renderOnce) {
        FlareDocument document = FlareOf(LensOrbs, {{RenderOnce, renderOnce}});
        Apply(*document.AddObject(LensOrbs), {{RenderOnce, renderOnce}, {Seed, 1}});
        return MomentsOf(Render(document, Path::Cpu, 160, 90));
    };
    const Moments first = MomentsOf(Render(FlareOf(LensOrbs), Path::Cpu, 160, 90));
    // With a shared seed the second object repeats the first, so the light doubles exactly.
    EXPECT_NEAR(twoSeeds(/*renderOnce=*/true).total, 2 * first.total, 0.01);
    // With seeds of their own the orbs lie elsewhere, which moves the centre of weight away from
    // that of the first object alone.
    EXPECT_GT(std::abs(twoSeeds(/*renderOnce=*/false).x - first.x), 0.5);
}

TEST_F(WholePicture, TheMatteBoxHidesEveryTypeThatIsNotLetOut) {
    for (const LensObjectType type :
         {Glow, Streak, MultiIris, Shimmer, Ring, Hoop, Glint, Sparkle, SpikeBall, Caustic, LensOrbs, Iris}) {
        // Only the total is returned, because the position is not a number when the box hides
        // everything. The light sits just left of the frame, near enough for each type still to
        // reach into the picture. The start range and fade of 0 leave no soft edge that could let
        // some light through.
        const auto light = [&](const Changes& changes) {
            FlareDocument document = FlareOf(type, changes);
            Apply(document, {{MatteShape, ::MatteShape::Box}, {StartRange, 0}, {FadeAmount, 0}});
            return MomentsOf(Render(document, Path::Cpu, 160, 90, {.light = {-0.02f, 0.3f}})).total;
        };
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(light({}), 0);
        EXPECT_GT(light({{ExcludeFromMatteBox, true}}), 0);
        // The totals must match exactly: the offset has to free the object completely, not merely
        // fade it in.
        EXPECT_EQ(light({{StartRangeOffset, 10}}), light({{ExcludeFromMatteBox, true}}));
    }
}

TEST_F(WholePicture, AFlareGoesOnWithoutAnImageThatCannotBeLocked) {
    FlareDocument document = FlareOf(Iris, {{ShapeType, ::ShapeType::Texture}});
    document.AddObject(Ring);
    standin::Picture picture(160, 90, 32);
    // The steps of Draw are spelled out so that the failure can be armed between them. Begin also
    // starts the renderer, and arming it earlier would make the failure hit that instead of the
    // texture.
    Begin(FrameOf(picture, Path::Cpu));
    standin::TheLedger().FailCallback(1);
    DrawFlare(state, document, kFlare);
    End();
    // The iris must add nothing and the ring must be complete. The picture was not filled with
    // opaque black as in Render, but alpha does not count in the moments.
    EXPECT_EQ(MomentsOf(picture).total, MomentsOf(Render(FlareOf(Ring), Path::Cpu, 160, 90)).total);
}

}  // namespace
