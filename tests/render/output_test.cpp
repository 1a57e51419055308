/*
 * Checks what becomes of a flare once its objects are drawn: colour correction, aberration, the
 * lens texture, the trigger preview and the conversion to the host's pixels. Most tests open a
 * frame with Begin, put known pixels in place of the objects or draw a flare without any, and let
 * End write the picture before reading it back. Parameters live in the fixture's globals and keep
 * their values from one picture to the next. The last two tests call the colour and power
 * functions directly, without a frame.
 */
#include "render/fast_pow.h"
#include "tests/render/painted_frames.h"

namespace {

using standin::Picture;
using Output = PaintedFrameTest;

TEST_F(Output, WritesEachRenderModeAtEachDepth) {
    using enum RenderMode;
    using Argb = std::array<float, 4>;
    // Over alpha 0.8 and grey 0.4: 204 and 102, or 26214 and 13107.
    const struct {
        int depth;
        RenderMode mode;
        Rgb flare;
        // Alpha, red, green and blue in the units of the depth, where 16 bits end at 32768.
        // OnBlack keeps the original alpha. OnTransparent multiplies it by the strongest channel,
        // at most 1, and divides the colour by the same number: (0.5, 0.25) gives alpha 0.5 * 0.8
        // = 0.4 and colour (1, 0.5). OverOriginal screens at integer depths, 1 - 0.5 * 0.6 = 0.7
        // or 178, but adds in floats, 0.5 + 0.4 = 0.9. Fractions are cut off, so 127.5 becomes
        // 127.
        Argb expected;
    } cases[] = {
        {8, OnBlack, {0.5f, 1.2f, -1}, {204, 127, 255, 0}},
        {16, OnBlack, {0.5f, 1.2f, -1}, {26214, 16384, 32768, 0}},
        {32, OnBlack, {0.5f, 1.2f, 0}, {0.8f, 0.5f, 1.2f, 0}},
        {8, OnTransparent, {0.5f, 0.25f, -1}, {102, 255, 127, 0}},
        {8, OnTransparent, {3, 0.25f, 0}, {204, 255, 63, 0}},
        {16, OnTransparent, {0.5f, 0.25f, 0}, {13107, 32768, 16384, 0}},
        {32, OnTransparent, {0.5f, 0.25f, 0}, {0.4f, 1, 0.5f, 0}},
        {32, OnTransparent, {3, 0.25f, 0}, {0.8f, 3, 0.25f, 0}},
        {32, OnTransparent, {0, 0, 0}, {0, 0, 0, 0}},
        {8, OverOriginal, {0.5f, 1.2f, -1}, {204, 178, 255, 102}},
        {16, OverOriginal, {0.5f, 1.2f, 0}, {26214, 22937, 32768, 13107}},
        {32, OverOriginal, {0.5f, 1.2f, 0}, {0.8f, 0.9f, 1.6f, 0.4f}},
    };
    for (const Path path : kBothPaths) {
        for (const auto& [depth, mode, flare, expected] : cases) {
            SCOPED_TRACE(testing::Message() << NameOf(path) << " " << depth << " " << static_cast<int>(mode));
            Picture picture(6, 2, depth, /*padding=*/3);
            picture.Fill({0.8f, 0.4f, 0.4f, 0.4f});
            FrameRequest frame = FrameOf(picture, path);
            frame.renderMode = mode;
            Begin(frame);
            Paint(Plain(flare));
            End();
            WithPixelType(depth, [&]<typename Pixel>(Pixel) {
                // Checks the second row, which lands in the wrong place if the padding is left out
                // of the row length. The factor 1.0f turns integer channels into floats.
                for (const auto [a, r, g, b] : WorldRow<Pixel>(picture.World(), 1))
                    EXPECT_THAT((Argb{1.0f * a, 1.0f * r, 1.0f * g, 1.0f * b}),
                                testing::Pointwise(testing::FloatEq(), expected));
                // Index 6 is the first padding pixel behind the six visible ones, and it must not
                // be written to.
                EXPECT_EQ(WorldRow<Pixel>(picture.World(), 0).data()[6].red, 0) << "padding";
            });
        }
    }
}

TEST_F(Output, PixelsThatNoFlareTouchedAreWrittenAsBlack) {
    // Untouched pixels still follow the render mode: black with the original alpha, fully
    // transparent, or the original itself.
    const std::pair<RenderMode, PF_PixelFloat> cases[] = {{RenderMode::OnBlack, {1, 0, 0, 0}},
                                                          {RenderMode::OnTransparent, {0, 0, 0, 0}},
                                                          {RenderMode::OverOriginal, {1, 0, 1, 0}}};
    for (const auto& [mode, untouched] : cases) {
        Picture picture(13, 5, 8);
        picture.Fill({1, 0, 1, 0});
        FrameRequest frame = FrameOf(picture, Path::Cpu);
        frame.renderMode = mode;
        Begin(frame);
        // Two flares touch one pixel each. The pixels between them, and those around them, must
        // come out as if nothing had been drawn. Each box excludes its right and bottom ends.
        for (const PixelBox dot : {PixelBox{5, 1, 6, 2}, PixelBox{7, 3, 8, 4}}) {
            state.scratchBox = dot;
            state.scratchBuffer[dot.y0 * 13 + dot.x0] = 1;
            DrawFlare(state, globals, kFlare);
        }
        End();
        for (int i = 0; i < 13 * 5; ++i) {
            // 18 is 1 * 13 + 5 and 46 is 3 * 13 + 7, the two dots.
            const PF_PixelFloat expected = i == 18 || i == 46 ? PF_PixelFloat{1, 1, 1, 1} : untouched;
            EXPECT_THAT(picture.At(i % 13, i / 13),
                        testing::FieldsAre(expected.alpha, expected.red, expected.green, expected.blue));
        }
    }
}

TEST_F(Output, CorrectsSaturationThenContrast) {
    // Saturation scales each channel's distance from the lightness, the mean of the largest and
    // smallest channel: at 100, (0.8, 0.4, 0.2) has lightness 0.5 and becomes (1.1, 0.3, -0.1),
    // with the last raised to 0. Contrast -100 makes everything 0.5, and 50 lies halfway between
    // the colour and its full-contrast form: (0.25 + 0.00389) / 2 = 0.12695. With both at -50,
    // (0.8, 0.4, 0) first becomes (0.6, 0.4, 0.2), then moves halfway to 0.5.
    const struct {
        float saturation, contrast;
        Rgb color, expected;
    } cases[] = {
        {-100, 0, {0.8f, 0.3f, 0.2f}, {0.5f, 0.5f, 0.5f}},
        {100, 0, {0.8f, 0.4f, 0.2f}, {1.1f, 0.3f, 0}},
        {0, -100, {0.8f, 0, 7}, {0.5f, 0.5f, 0.5f}},
        {0, 100, {0.5f, 0.25f, 0}, {0.5f, 0.00389f, 0}},
        {0, 50, {1, 0.25f, 0}, {0.99805f, 0.12695f, 0}},
        {-50, -50, {0.8f, 0.4f, 0}, {0.55f, 0.45f, 0.35f}},
        {-50, 0, {1.5f, 1.25f, 0.5f}, {1.2515f, 1.1255f, 0.7505f}},  // lightness 1 keeps its hue
    };
    for (const auto& [saturation, contrast, color, expected] : cases) {
        Set(Param::Saturation, saturation);
        Set(Param::Contrast, contrast);
        EXPECT_THAT(Painted(Path::Cpu, 5, 1, Plain(color)).At(4, 0), IsColor(expected, 1e-4));
    }

    // Integer depths limit the channels first, so this is the grey of red, not white.
    Set(Param::Saturation, -100);
    Set(Param::Contrast, 0);
    Picture picture(1, 1, 16);
    Begin(FrameOf(picture, Path::Gpu));
    // Red 5 is limited to 1, whose lightness is 0.5. Unlimited, it would be 2.5 and end up white.
    Paint(Plain({5, 0, 0}));
    End();
    EXPECT_THAT(picture.At(0, 0), IsColor((Rgb{0.5f, 0.5f, 0.5f}), 0));
}

TEST_F(Output, AberrationSamplesTowardsTheCentre) {
    // On a ramp of 0.001 a pixel, column 750 of 1000 is shifted by one pixel, or two.
    const Painter ramp = [](int x, int) { return Rgb{1, 1, 1} * (x / 1000.0f); };
    Set(Param::AberrationIntensity, 200);
    for (const Path path : kBothPaths) {
        Choose(Param::AberrationType, AberrationType::PurpleFringe);
        const Picture fringe = Painted(path, 1000, 2, ramp);
        // The ramp turns shifts into values: 0.746 is what column 746 holds, so red comes from
        // four columns nearer the centre and blue from two. At column 500, the centre, nothing
        // moves.
        EXPECT_THAT(fringe.At(750, 1), IsColor((Rgb{0.746f, 0.75f, 0.748f}), 1e-5));
        EXPECT_THAT(fringe.At(500, 1), IsColor((Rgb{0.5f, 0.5f, 0.5f}), 1e-5));
        Choose(Param::AberrationType, AberrationType::RedBlueShift);
        EXPECT_THAT(Painted(path, 1000, 2, ramp).At(750, 1), IsColor((Rgb{0.75f, 0.745f, 0.74f}), 1e-5));
    }

    // Set only now, when the earlier pictures have started the renderer. If the handle cannot be
    // had, the flare must appear without aberration and the frame must still succeed.
    standin::TheLedger().SetSaboteur([](std::string_view callback) { return callback == "host_new_handle"; });
    EXPECT_THAT(Painted(Path::Gpu, 1000, 2, ramp).At(750, 1), IsColor((Rgb{0.75f, 0.75f, 0.75f}), 0));
}

TEST_F(Output, EveryLightLightsTheLensTexture) {
    Picture layer(8, 8, 32);
    layer.Fill({1, 1, 0, 0});
    // Turns the right half of the red layer blue, so that a sample shows which side of the texture
    // it came from.
    for (int i = 0; i < 32; ++i) layer.Set(4 + i % 4, i / 4, {1, 0, 0, 1});
    globals.Value(Param::TextureImage).texture.index = 2;  // Custom Layer 2
    Set(Param::TextureFalloff, 0.8f / 3);                  // a power of 1
    Set(Param::IlluminationRadius, 40);

    // Nine lights at half brightness. The CPU path keeps them 0.1 away from the glass.
    for (const auto& [path, expected] : {std::pair{Path::Cpu, 4.5f * 0.75f}, {Path::Gpu, 4.5f}}) {
        Picture picture(400, 400, 32);
        Begin(FrameOf(picture, path));
        // The layers are loaded within the frame, before the first flare needs them. The texture
        // index picks the second, so the first may be null.
        ASSERT_EQ(LoadCustomLayers(state, in, {nullptr, &layer.World()}), PF_Err_NONE);
        for (int i = 0; i < 9; ++i) DrawFlare(state, globals, {.light = {0.3f, 0.5f}});
        End();
        // Column 120 lies right at the light, 0.3 * 400. Columns 250 and 300 are 130 and 180
        // pixels away, on either side of the radius of 160.
        EXPECT_THAT(picture.At(120, 200), IsColor((Rgb{expected, 0, 0}), 0.03)) << NameOf(path);
        EXPECT_GT(picture.At(250, 200).blue, 0.3f);
        EXPECT_THAT(picture.At(300, 200), IsColor(Rgb{}, 0));
    }
}

TEST_F(Output, ShowsATriggerAreaOnceInRed) {
    FlareDocument document;
    LensObject& glow = *document.AddObject(LensObjectType::Glow);
    glow.Value(Param::TriggerType).choice = static_cast<int32_t>(TriggerType::FromCenter);
    glow.Value(Param::FalloffType).choice = static_cast<int32_t>(FalloffType::Linear);
    glow.Value(Param::Expansion).slider = 10;
    glow.Value(Param::OuterFalloffRange).slider = 20;
    glow.Value(Param::InvertTrigger).checked = 1;
    // The glow belongs to a document that is never drawn, so it can show up only through this
    // pointer. Without PreviewTrigger the pointer has no effect.
    state.triggerPreviewObject = &glow;
    EXPECT_EQ(Render(globals, Path::Cpu, 20, 20).At(10, 10).red, 0);

    glow.Value(Param::PreviewTrigger).checked = 1;
    for (const Path path : kBothPaths) {
        state.triggerPreviewObject = &glow;
        const Picture picture = Render(globals, path, 20, 20);
        // Full strength is half red. Column 14 is 14 / 20 - 0.5 = 0.2 from the centre, halfway
        // through the falloff from 0.1 to 0.3, hence 0.25. InvertTrigger is set, yet the preview
        // shows the area as it is, not inverted.
        for (const auto& [x, red] : {std::pair{11, 0.5f}, {14, 0.25f}, {17, 0}})
            EXPECT_THAT(picture.At(x, 10), IsColor((Rgb{red, 0, 0}), 1e-3));
        // The pointer is not set again, so a second picture must be without the preview.
        EXPECT_EQ(Render(globals, path, 20, 20).At(10, 10).red, 0);
    }
}

TEST(ColorSpaces, HslRoundTripsAndKeepsItsHueNearWhite) {
    EXPECT_THAT(RgbToHsl({0.25f, 0.75f, 0.5f}), testing::FieldsAre(150, 0.5f, 0.5f));
    // The last two colours have a lightness of exactly 1, where the usual HSL saturation divides
    // by zero.
    for (const Rgb color : {Rgb{1, 0, 0.5f}, Rgb{0.1f, 0.2f, 0.3f}, Rgb{0.9f, 1, 0.6f}, Rgb{0.4f, 0.4f, 0.4f},
                            Rgb{1.5f, 1, 0.5f}, Rgb{0.5f, 1.5f, 0.7f}}) {
        const Rgb back = HslToRgb(RgbToHsl(color));
        EXPECT_THAT((PF_PixelFloat{1, back.r, back.g, back.b}), IsColor(color, 0.0025));
    }
    // Visits every float in this range, where the lightness is about 0.999, so that no single
    // value with an infinite saturation slips through.
    for (float red = 1.49799f; red < 1.49801f; red = std::nextafter(red, 2.0f))
        EXPECT_TRUE(std::isfinite(RgbToHsl({red, 1, 0.5f}).saturation));
}

TEST(FastPower, IsCloseToThePowerAndAlwaysFinite) {
    FillFastPowTables();
    EXPECT_EQ(gExpTable[0], 11);
    for (float x = 0.2f; x < 8; x *= 1.037f) {
        // The ratio is compared, not the difference, because the powers range over many orders of
        // magnitude.
        for (const float y : {-3.0f, 0.2f, 1.0f, 20.0f}) ASSERT_NEAR(FastPow(x, y) / std::pow(x, y), 1, 1e-3);
    }
    // The true power, 1e120, is beyond a float. The result must level off at a large finite
    // number, and a base of 0 must give practically 0.
    EXPECT_THAT(FastPow(1e6f, 20), testing::AllOf(testing::Gt(1e19f), testing::Lt(1e20f)));
    for (const float x : {1e-6f, 0.0f}) EXPECT_NEAR(FastPow(x, 20), 0, 1e-18);
}

}  // namespace
