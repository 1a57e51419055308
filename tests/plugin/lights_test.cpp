// Where each source type puts its flares, and how flicker and foreground layers change them.
#include "tests/plugin/frames.h"

namespace {

// Each test starts on the processor with a single glow, so that a picture has one peak for each
// light.
class Lights : public FrameTest {
protected:
    Lights() { StartWithGlow(); }
};

TEST_F(Lights, APointIsFollowedAtEveryDepthAndResolution) {
    project.Set(Id::PositionXY, A_FloatPoint{100, 80});
    for (const int depth : {8, 16, 32}) {
        project.Set(Id::Brightness, 30);  // so that no depth clips the peak
        EXPECT_THAT(Render({.bitDepth = depth}), PeaksAt(100, 80)) << depth;
        // Half the resolution halves the expected coordinates too.
        EXPECT_THAT(Render({.bitDepth = depth, .downsample = 2}), PeaksAt(50, 40)) << depth;
    }
    // Sabotages the suite that reads points; the flare must still land on the same spot.
    TheLedger().SetSaboteur([](std::string_view callback) { return callback == "PF PointParamSuite"; });
    EXPECT_THAT(Render(), PeaksAt(100, 80));
}

TEST_F(Lights, APointInSpaceIsSeenThroughTheCamera) {
    project.Set(Id::SourceType, SourceType::Point3d);
    project.Set(Id::PositionXY, A_FloatPoint{140, 20});
    project.Set(Id::PositionZ, 1000);  // twice as far as the image plane, so half as far from the middle
    // The point lies (60, -40) from the middle at (80, 60). Half of that is (30, -20), which gives
    // (110, 40).
    EXPECT_THAT(Render(), PeaksAt(110, 40));
    EXPECT_THAT(Render({.bitDepth = 32, .downsample = 2}), PeaksAt(55, 20));
    const Picture shrunk = Render();
    project.Set(Id::Disable3dPerspective, true);
    // Without perspective the place is still projected, but the flare keeps its full size, so it
    // equals a plain one.
    ExpectFlares(Render(), {{.at = {110, 40}}});
    EXPECT_GT(Difference(Render(), shrunk), 0.01f);

    // This one looks along +x from the left, with the world's -z to its right.
    project.Add(Layer{.type = AEGP_ObjectType_CAMERA,
                      .toWorld = A_Matrix4{{{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {-260, 0, 1040, 1}}},
                      .zoom = 200});
    // Relative to the camera the point is 40 to the right, 20 down and 400 deep. A zoom of 200
    // halves the offsets to (20, 10), which gives (100, 70).
    ExpectFlares(Render(), {{.at = {100, 70}}});
    project.comp.pixelAspect = project.EffectLayer().source->pixelAspect = {2, 1};
    // Pixels twice as wide halve the horizontal offset from 20 to 10; the vertical one stays.
    ExpectFlares(Render(), {{.at = {90, 70}}});
    project.layers.back().cameraType = AEGP_CameraType_ORTHOGRAPHIC;
    // Depth no longer divides, so the offsets are 40 / 2 = 20 across and 20 down.
    ExpectFlares(Render(), {{.at = {100, 80}}});
    project.Set(Id::PositionXY, A_FloatPoint{-300, 20});  // behind it
    ExpectFlares(Render(), {});
}

TEST_F(Lights, TheCompositionsLightsAreChosenByKindTimeSwitchAndName) {
    project.Set(Id::SourceType, SourceType::TrackLights);
    AddLight("arc", 30, 30);
    AddLight("Light 1", 130, 30).flags = 0;
    AddLight("key", 80, 90).inPoint = {3, 2};
    AddLight("ambient", 10, 100).lightType = AEGP_LightType_AMBIENT;
    // Behind the camera, so it must not show even when all lights are selected. The ambient light
    // is left out in the same way.
    AddLight("at the back", 80, 60, -2000);
    // 50 / 25 is two seconds. The end is exclusive, so "arc" is gone at 2, while "key", with its
    // in point at 3 / 2, is already there at 1.5.
    project.layers[1].duration = {50, 25};
    const Plain arc = {{30, 30}}, off = {{130, 30}}, key = {{80, 90}};

    // Selection, choice of name, seconds and the lights that remain. Name choice 1 filters
    // nothing; 2 leaves "arc", 11 leaves "Light 1" and 3 leaves none.
    const std::tuple<SelectLights, int, double, std::vector<Plain>> cases[] = {
        {SelectLights::On, 1, 0, {arc}},       {SelectLights::On, 1, 1.5, {arc, key}},
        {SelectLights::On, 1, 2, {key}},       {SelectLights::Off, 1, 0, {off}},
        {SelectLights::All, 1, 0, {arc, off}}, {SelectLights::All, 2, 1.5, {arc}},
        {SelectLights::All, 11, 1.5, {off}},   {SelectLights::All, 3, 1.5, {}}};
    for (const auto& [selection, name, seconds, expected] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(selection) << " " << name << " " << seconds);
        project.Set(Id::SelectLights, selection);
        project.Set(Id::NameStartsWith, name);
        ExpectFlares(Render({.seconds = seconds, .bitDepth = 32}), expected);
    }
}

TEST_F(Lights, ALightLendsItsColourAndIntensity) {
    project.Set(Id::SourceType, SourceType::TrackLights);
    project.Set(Id::LightColorMix, 50);
    Layer& light = AddLight("", 80, 60);
    light.intensity = 60;
    light.color = {1, 1, 0.5, 0};
    // An intensity of 60 sets both brightness and scale. A mix of 50 goes halfway from white to
    // the light's colour: green is 255 * 0.75 = 191 and blue is 255 * 0.5 = 127, both cut to whole
    // numbers.
    ExpectFlares(Render(), {{{80, 60}, 60, 60, {255, 255, 191, 127}}});

    light.toWorld = MovedTo(80, 60, -975);  // 40 times nearer than the image plane, which halves it
    project.Set(Id::DisableLightPerspective, true);
    project.Set(Id::UseScaleFromIntensity, false);
    project.Set(Id::UseLightColor, false);
    // The intensity of 60, halved, leaves a brightness of 30. With the three switches set, scale
    // and colour keep their plain values.
    ExpectFlares(Render(), {{{80, 60}, 30}});
}

TEST_F(Lights, RandomizedLightsAddTheirPlaceInTheCompositionToTheSeed) {
    FlareDocument flare;
    flare.AddObject(LensObjectType::MultiIris);
    StoreFlare(flare);
    project.Set(Id::SourceType, SourceType::TrackLights);
    AddLight("", 30, 30);  // the second layer
    const Picture plain = Render();
    project.Set(Id::RandomizeLights, true);
    const Picture randomized = Render();
    // Shows that the switch has an effect; otherwise the comparison below would prove little.
    EXPECT_GT(Difference(randomized, plain), 0.01f);

    project.Set(Id::RandomizeLights, false);
    // A light on layer 2 must act just as if the flare's own seed were 2 * 324 = 648 higher, so
    // the frames have to match exactly.
    flare.Value(Param::Seed).slider += 2 * 324;
    StoreFlare(flare);
    EXPECT_EQ(Difference(Render(), randomized), 0);
}

TEST_F(Lights, AMaskIsWalkedByItsLength) {
    project.Set(Id::SourceType, SourceType::Mask);
    // The source is chosen but no mask is, which must give black and not an error.
    ExpectFlares(Render(), {});
    project.Set(Id::Mask,
                project.Add(standin::Mask{{{20, 20}, {140, 20}, {140, 80}, {20, 80}}}));  // 360 long
    // With a path 360 long, one degree is one unit of length. 510 wraps to 150, which is 120 along
    // the top and 30 down the right side. -20 wraps to 340, which is 40 up the left side.
    const std::pair<double, A_FloatPoint> cases[] = {
        {0, {20, 20}}, {90, {110, 20}}, {510, {140, 50}}, {-20, {20, 40}}};
    for (const auto& [degrees, point] : cases) {
        project.Set(Id::MaskPosition, degrees);
        EXPECT_THAT(Render(), PeaksAt(point.x, point.y)) << degrees;
    }
    // Two vertices in one place make a path of zero length, on which no position can be worked
    // out.
    project.masks.front().vertices = {{50, 50}, {50, 50}};
    ExpectFlares(Render(), {});
}

TEST_F(Lights, BrightRegionsBecomeLights) {
    project.Set(Id::SourceType, SourceType::Luminance);
    // No layer has been chosen yet.
    ExpectFlares(Render(), {});
    Layer& source = AddLayerFor(Id::LuminanceLayer, Patch(kWidth, kHeight, {100, 40, 102, 42}));
    ExpectFlares(Render(), {});  // a speck

    // Half the frame's size. Its 16 of 4800 cells give a scale of 3.33 + 0.3; each is 85 / 255 bright.
    source.source = Patch(80, 60, {50, 20, 54, 24}, {1, 1, 0, 0});
    // The cells' middle (52, 22) doubles to (104, 44) in the frame, and 30 * 3.633 gives the scale
    // of 109.
    project.Set(Id::Scale, 30);
    for (const int depth : {8, 16, 32})
        ExpectFlares(Render({.bitDepth = depth}), {{{104, 44}, 66.667, 109, {255, 255, 0, 0}}},
                     depth == 32 ? 1e-3f : 0.02f);

    // A third of full brightness lies below 40, so the same patch no longer counts.
    project.Set(Id::Threshold, 40);
    ExpectFlares(Render(), {});

    for (const Id id : {Id::TrackScale, Id::TrackBrightness, Id::TrackColor}) project.Set(id, false);
    // Every fourth pixel is looked at. The patch spans 18 to 35, and the samples at 20, 24, 28 and
    // 32 hit it. Their cells reach from 20 to 36, so the middle is 28 and not 26.5. In the same
    // way y gives 48.
    project.Set(Id::LuminanceSampling, LuminanceSampling::Quarter);
    source.source = Item{kWidth, kHeight, [](int x, int y, double) {
                             const bool lit = x % 80 >= 18 && x % 80 < 35 && y >= 38 && y < 55;
                             return lit ? PF_PixelFloat{1, 1, 1, 1} : PF_PixelFloat{};
                         }};
    // With tracking off, brightness and scale come from the parameters, here 100 and 30.
    ExpectFlares(Render(), {{{28, 48}, 100, 30}, {{108, 48}, 100, 30}});
}

// From seed 0 the generator gives 38, 7719, 21238, 2437, 8855; a frame at speed 10 is 0.072 of phase.
TEST_F(Lights, FlickerFollowsItsSeedAndTheSumOfItsSpeed) {
    const auto atFrame = [&](int frame) { return Render({.seconds = frame / 30.0, .bitDepth = 32}); };
    project.Set(Id::FlickerAmount, 100);
    // The first three draws decide it: 38 / 32767 of the way from 21238 to 7719 is 21222, which is
    // 0.64767 of 32767, and 50 + 64.767 gives the result.
    ExpectFlares(atFrame(7), {{.brightness = 114.767}});
    project.Set(Id::FlickerSpeed, 10);
    ExpectFlares(atFrame(7), {{.brightness = 99.147}});
    project.Set(Id::FlickerType, FlickerType::Sharp);
    ExpectFlares(atFrame(1), {{.brightness = 76.259}});
    ExpectFlares(atFrame(7), {{.brightness = 100}});

    project.Set(Id::FlickerType, FlickerType::Smooth);
    // The speed is 0 for frames 0 to 2 and 17.5 for frames 3 to 6. Their sum is 70, the same as
    // seven frames at 10, so frame 7 must look the same. Its own speed does not count yet.
    project.Set(Id::FlickerSpeed, [](double seconds) { return seconds < 0.09 ? 0.0 : 17.5; });
    ExpectFlares(atFrame(7), {{.brightness = 99.147}});
}

TEST_F(Lights, LightsFlickerApartOrTogether) {
    // At an amount of 100 the brightness runs from 50 to 150. A small `r` stays close to `to`.
    const auto smooth = [](double r, double from, double to) {
        return 50 + 100 * std::lerp(to, from, r / 32767) / 32767;
    };
    const auto flickerOf = [&](uint32_t seed) {
        // The well-known generator of Microsoft's C runtime: the seed wraps at 32 bits, and 15 of
        // its upper bits are the draw.
        const auto next = [&] { return ((seed = seed * 214013 + 2531011) >> 16) & 0x7FFF; };
        // The order of the draws matters, as each one advances the seed.
        const double r = next(), from = next(), to = next();
        return smooth(r, from, to);
    };
    project.Set(Id::SourceType, SourceType::TrackLights);
    project.Set(Id::FlickerAmount, 100);
    project.Set(Id::FlickerSeed, 7);
    AddLight("", 30, 30);
    AddLight("", 130, 90);
    // Each light adds 1000 times its number to the seed of 7.
    ExpectFlares(Render(), {{{30, 30}, flickerOf(1007)}, {{130, 90}, flickerOf(2007)}});
    project.Set(Id::RandomizeMultipleFlares, false);
    // Both lights now share the first one's seed.
    ExpectFlares(Render(), {{{30, 30}, flickerOf(1007)}, {{130, 90}, flickerOf(1007)}});
}

TEST_F(Lights, ForegroundLayersDimByTheShareThatTheyCover) {
    constexpr PF_LRect kAll = {0, 0, kWidth, kHeight};
    constexpr PF_PixelFloat kRed = {1, 1, 0, 0};
    // With a radius, the clear share loses 0.4 and is divided by 0.6. At 48.5 it is 0.55, which
    // gives 25; with luma it is 0.7, which gives 50; beside the layer it is 0.6, which gives
    // 33.333. With a radius of 0 the share counts as it is, so an opacity of 75 leaves 25.
    const struct {
        PF_LRect cover;
        SampleMethod method;
        double radius, opacity, x, brightness;
    } cases[] = {
        {{0, 0, 48, kHeight}, SampleMethod::Alpha, 5, 100, 48, 16.667},  // (0.5 - 0.4) / 0.6
        {{0, 0, 48, kHeight}, SampleMethod::Alpha, 5, 100, 48.5, 25},
        {kAll, SampleMethod::Alpha, 0, 75, 48, 25},
        {kAll, SampleMethod::AlphaInvert, 0, 75, 48, 75},
        {kAll, SampleMethod::Luma, 5, 100, 48, 50},  // red has a luma of 0.3
        {kAll, SampleMethod::LumaInvert, 0, 100, 48, 30},
        {kAll, SampleMethod::Alpha, 5, 100, -1, 33.333},  // six columns in ten lie beside the layer
    };
    for (const auto& test : cases) {
        // The case's index in the array, to tell which one failed.
        SCOPED_TRACE(&test - cases);
        // Otherwise the layer of the case before would go on dimming the light.
        Reset();
        AddLayerFor(kForegroundLayers[3].layer, Patch(kWidth, kHeight, test.cover, kRed)).opacity =
            test.opacity;
        project.Set(Id::SampleMethod, test.method);
        project.Set(Id::LightRadius, test.radius);
        project.Set(Id::PositionXY, A_FloatPoint{test.x, 36});
        ExpectFlares(Render(), {{{test.x, 36}, test.brightness}});
    }

    Reset();
    for (const int slot : {0, 4})
        AddLayerFor(kForegroundLayers[slot].layer, Patch(kWidth, kHeight, kAll, kRed)).opacity = 50;
    project.Set(Id::LightRadius, 0);
    project.Set(Id::SampleColor, true);
    // Two layers at half opacity each let half through: 100 * 0.5 * 0.5 = 25. Red passes red
    // fully, while green and blue fall to 255 * 0.25 = 63.
    ExpectFlares(Render(), {{.brightness = 25, .color = {255, 255, 63, 63}}});
}

TEST_F(Lights, ALayerInSpaceHidesOnlyTheLightsBehindIt) {
    project.Set(Id::SourceType, SourceType::Point3d);
    project.Set(Id::PositionXY, A_FloatPoint{120, 60});
    Layer& card = AddLayerFor(kForegroundLayers[0].layer, Item::Solid(20, 20, {1, 0, 0, 0}));
    card.flags |= AEGP_LayerFlag_LAYER_IS_3D;
    card.toWorld = MovedTo(90, 50, -500);  // the ray to the light passes (100, 60) there
    // The card reaches from (90, 50) to (110, 70), which holds the point (100, 60).
    ExpectFlares(Render(), {});
    ExpectFlares(Render({.bitDepth = 32, .downsample = 2}), {});
    card.toWorld = MovedTo(110, 50, -500);
    // The card now covers (120, 60) itself but not the ray, so only a test along the ray gets this
    // right.
    ExpectFlares(Render(), {{{120, 60}}});
    card.toWorld = MovedTo(130, 50, 500);  // and (140, 60) there
    // The ray would meet the card, but only beyond the light.
    ExpectFlares(Render(), {{{120, 60}}});
    project.Set(Id::SourceType, SourceType::Point2d);
    // A 2D point has no depth to compare, so the same card hides it.
    ExpectFlares(Render(), {});
}

}  // namespace
