/*
 * Runs whole frames from BeginFrame through painting to EndFrame, on the CPU and GPU paths, and
 * checks the finished pictures. Most tests share one renderer state, so they also cover what a
 * frame leaves behind when it ends, is abandoned, crashes or cannot get its memory. The ledger is
 * asked for faults after such endings. A last group draws random flares from fixed seeds and looks
 * for crashes and for values that are not finite.
 */
#include <random>

#include "flare/default_flare.h"
#include "framework/system/crash_guard.h"
#include "host/handles.h"
#include "tests/render/painted_frames.h"
#include "tests/support/pictures.h"

namespace {

using standin::Picture;
using standin::TheLedger;
using testing::IsEmpty;
using FrameCycle = PaintedFrameTest;

TEST_F(FrameCycle, DrawsTheDefaultFlareOnBothPaths) {
    ASSERT_EQ(globals.Unflatten(DefaultFlareBlob), PF_Err_NONE);
    for (const Path path : kBothPaths) {
        const Picture picture = Render(globals, path, 960, 540);
        EXPECT_GT(picture.At(301, 155).green, 0.6f);
        EXPECT_LT(picture.At(950, 10).green, 0.2f);
        KeepPicture(std::string("default_flare_") + NameOf(path), picture);
    }
}

// The colours are in PF_Pixel's order, with alpha first, so {255, 255, 0, 0} is red. A tint keeps
// the lightness of dim light: grey 0.25 becomes {0.5, 0, 0}, and (0.5 + 0) / 2 is 0.25 again. Very
// bright light loses its hue, as the blue row with grey 4 shows.
TEST_F(FrameCycle, TintsEachFlareByItsColour) {
    const struct {
        PF_Pixel color;
        float grey;
        Rgb expected;
    } cases[] = {
        {{255, 255, 255, 255}, 0.3f, {0.3f, 0.3f, 0.3f}}, {{255, 255, 0, 0}, 0.25f, {0.5f, 0, 0}},
        {{255, 255, 0, 0}, 1, {1.25f, 0.5f, 0.5f}},       {{255, 0, 0, 255}, 4, {3.5f, 3.5f, 3.5f}},
        {{255, 0, 0, 0}, 1, {0.875f, 0.875f, 0.875f}},     // mid grey is the tint
        {{255, 204, 255, 204}, 0.5f, {0.3f, 0.7f, 0.3f}},  // lightness 0.9: 0.4 of pure green
        {{255, 0, 102, 102}, 0.5f, {0.3f, 0.7f, 0.7f}},    // lightness 0.2: saturation 0.4
    };
    for (const Path path : kBothPaths) {
        for (const auto& [color, grey, expected] : cases) {
            const Picture picture = Painted(path, 7, 2, Plain({grey, grey, grey}), {.color = color});
            // The first and last pixel of the bottom row. A width of 7 leaves a remainder after a
            // group of four.
            for (const int x : {0, 6}) EXPECT_THAT(picture.At(x, 1), IsColor(expected, 1e-4)) << NameOf(path);
        }
    }
}

// The four reds add up to 4, and a weight of 0.25 makes that 1. The blue is 0.2 in each sample and
// stays 0.2. Screening comes after the sum and turns 1 into 0.65917 and 0.2 into 0.20188.
// Screening the samples one by one would give another result.
TEST_F(FrameCycle, AveragesSubSamplesThenScreensThemOnThePathOfTheFirst) {
    Start();
    for (const Path path : kBothPaths) {
        for (const BlendMode mode : {BlendMode::Add, BlendMode::Screen}) {
            Choose(Param::BlendMode, mode);
            Picture picture(5, 3, 32);
            FrameRequest frame = FrameOf(picture, path);
            frame.sampleWeight = 0.25f;
            for (const float red : {0.5f, 1.5f, 0.0f, 2.0f}) {
                ASSERT_EQ(BeginFrame(state, in, frame), PF_Err_NONE);
                EXPECT_EQ(state.gpuFrame, path == Path::Gpu);
                Paint(Plain({red, 0, 0}));
                Paint(Plain({0, 0, 0.2f}));
                frame.firstSample = false;
                // The later samples ask for the other path in turn, yet gpuFrame must keep what
                // the first sample chose, because the light gathered so far is on that path.
                frame.useGpu = !frame.useGpu;
            }
            // One End for four calls of BeginFrame: the output is written once, from the sum.
            End();
            const Rgb expected = mode == BlendMode::Add ? Rgb{1, 0, 0.2f} : Rgb{0.65917f, 0, 0.20188f};
            EXPECT_THAT(picture.At(4, 2), IsColor(expected, 1e-4)) << NameOf(path);
            EXPECT_EQ(picture.At(4, 2).green, 0);
        }
    }
}

TEST_F(FrameCycle, NothingOfOneFrameShowsInTheNext) {
    Choose(Param::AberrationType, AberrationType::PurpleFringe);
    Set(Param::AberrationIntensity, 100);
    Set(Param::Contrast, -50);
    for (const Path path : kBothPaths) {
        // A frame that was given up must leave as little behind as a finished one.
        for (const bool finished : {true, false}) {
            Picture picture(31, 17, 8);
            Begin(FrameOf(picture, path));
            Paint(Plain({1, 1, 1}));
            finished ? End() : AbandonFrame(state);
            EXPECT_THAT(TheLedger().Faults(standin::Due::AfterCommand), IsEmpty());

            // Low contrast makes every pixel of the buffer count.
            FlareDocument flat;
            flat.Value(Param::Contrast).slider = -50;
            // An empty flare is black, and a contrast of -50 lifts black to exactly 0.25. With a
            // tolerance of 0, light left over from the white frame would show in whichever pixel
            // it sits. The new size is narrower but taller than the old one, so rows do not line
            // up either.
            const Picture next = Render(flat, path, 17, 29);
            for (int i = 0; i < 17 * 29; ++i)
                ASSERT_THAT(next.At(i % 17, i / 17), IsColor((Rgb{0.25f, 0.25f, 0.25f}), 0));
        }
    }
}

TEST_F(FrameCycle, ACrashedFrameGivesEverythingBackAndTheNextSubSampleBeginsAnew) {
    Picture picture(8, 8, 32);
    for (const Path path : kBothPaths) {
        FrameRequest frame = FrameOf(picture, path);
        Begin(frame);
        // Windows keeps the lowest addresses unmapped, so writing the output there raises an
        // access violation inside EndFrame, after the light has been painted.
        state.outputPixels = reinterpret_cast<void*>(64);
        Paint(Plain({1, 1, 1}));
        EXPECT_FALSE(RunGuarded([&] { (void)EndFrame(state); }));
        if (path == Path::Gpu) ReleaseGl(state);
        AbandonFrame(state);
        EXPECT_THAT(TheLedger().Faults(standin::Due::AfterCommand), IsEmpty());

        // This sample claims to continue a frame that no longer exists. BeginFrame has to start a
        // new one, and the exact 0.5 shows that nothing of the white paint came along.
        frame.firstSample = frame.useGpu = false;
        Begin(frame);
        Paint(Plain({0.5f, 0, 0}));
        End();
        EXPECT_THAT(picture.At(7, 7), IsColor((Rgb{0.5f, 0, 0}), 0));
    }
}

TEST_F(FrameCycle, ARefusedBufferOrLockFailsTheFrameCleanly) {
    Start();
    // Fails the first to the fifth host callback in turn, so that BeginFrame is stopped at a
    // different step in each round. The picture grows from 10 to 50 pixels in width meanwhile.
    for (int callback = 1; callback <= 5; ++callback) {
        Picture picture(10 * callback, 10, 8);
        TheLedger().FailCallback(callback);
        EXPECT_EQ(BeginFrame(state, in, FrameOf(picture, Path::Cpu)), PF_Err_OUT_OF_MEMORY);
        // The two buffers exist together or not at all. One without the other would be a
        // half-begun frame.
        EXPECT_EQ(!state.scratchHandle, !state.accumHandle);
        EXPECT_THAT(TheLedger().Faults(standin::Due::AfterCommand), IsEmpty());
    }
    // Its size in bytes is a multiple of 2^32.
    const FrameRequest huge = {
        .output = {.width = 1 << 24, .height = 1 << 24}, .frameWidth = 1, .frameHeight = 1};
    // 2^24 x 2^24 pixels of 16 bytes are 2^52 bytes. Cut to 32 bits that is 0, a size which an
    // allocation could well grant.
    EXPECT_EQ(BeginFrame(state, in, huge), PF_Err_OUT_OF_MEMORY);
    // After the refusals an ordinary frame must still work with the same state.
    EXPECT_THAT(Painted(Path::Cpu, 3, 3, Plain({1, 0, 0})).At(2, 2), IsColor((Rgb{1, 0, 0}), 0));
}

TEST_F(FrameCycle, ACpuFrameNeedsTwoFloatFramesWhateverItsPasses) {
    Choose(Param::AberrationType, AberrationType::RedBlueShift);
    Set(Param::AberrationIntensity, 100);
    Painted(Path::Cpu, 400, 300, Plain({1, 1, 1}));
    // Four floats make 16 bytes a pixel, so two frames take 3,840,000 bytes. The 250,000 on top
    // leave room for small buffers but not for a third frame of 1,920,000.
    EXPECT_LT(standin::CurrentHandleUsage().peakBytes, 2 * 400 * 300 * 16 + 250'000u);
}

TEST_F(FrameCycle, FlareFactorsFollowTheRequestAndTheGlobals) {
    Picture picture(2, 2, 8);
    FrameRequest frame = FrameOf(picture, Path::Cpu);
    frame.colorMode = ColorMode::Multiply;
    Begin(frame);
    Set(Param::Brightness, -50);
    DrawFlare(state, globals, {.brightness = -30});
    DrawFlare(state, globals, {.brightness = 200, .color = {0, 255, 51, 0}, .seedOffset = 324});
    EXPECT_THAT(state.lightBrightness, testing::ElementsAre(0, testing::FloatEq(0.85f)));
    // 5000 plus the second request's offset of 324.
    EXPECT_EQ(state.seed, 5324);
    EXPECT_EQ(state.colorizeAmount, 0);
    // 51 / 255.
    EXPECT_FLOAT_EQ(state.flareColor.g, 0.2f);
    End();
}

TEST(MatteBox, FadesTheFlareBeyondItsRange) {
    using enum MatteShape;
    // The range and the fade count by half on each side. A range of 0.25 reaches 0.125 beyond the
    // frame, to 1.125. With a fade of 0.25, a light at 1.175 is 0.05 past that, and 1 - 0.05 /
    // 0.125 = 0.6. Past a corner the two distances combine: sqrt(0.3^2 + 0.4^2) = 0.5.
    const struct {
        MatteShape shape;
        float fade, offset;
        Vec2 light;
        float expected;
    } cases[] = {
        {None, 0.25f, 0, {9, 9}, 1},
        {Box, 0.25f, 0, {1.1f, 0}, 1},
        {Box, 0.25f, 0, {1.175f, 0.5f}, 0.6f},
        {Box, 0.25f, 0, {2, 0.5f}, 0},
        {Box, 1, -1, {-0.15f, 1.2f}, 0.5f},  // the range stops at the frame: 0.3 and 0.4 beyond it
        {Box, 0, 0, {1.125f, 0.5f}, 1},
        {Box, 0, 0, {1.126f, 0.5f}, 0},
        {Ellipse, 0.5f, 0, {1.5f, 0.5f}, 0.32843f},
    };
    // The ellipse row: the light is 1 from the middle and the range ends at 0.70711 + 0.125 =
    // 0.83211, so 1 - 0.16789 / 0.25 = 0.32843.
    for (const auto& [shape, fade, offset, light, expected] : cases) {
        RendererState state;
        state.matteShape = shape;
        state.matteStartRange = 0.25f;
        state.matteFade = fade;
        state.lightPos = light;
        EXPECT_NEAR(MatteBoxFactor(state, offset), expected, 1e-4) << light.x;
    }
}

class RandomFlares : public RenderTest, public testing::WithParamInterface<Path> {
protected:
    // From 0 to count - 1, so count must be positive. The standard fixes the numbers of mt19937
    // but not those of its distributions, so a plain remainder lets a seed repeat its draws with
    // another library.
    int Below(int count) { return static_cast<int>(random_() % count); }
    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(Below(1001)) / 1000;
    }

    // Three chances in seven keep the usual value, so that an object is rarely pushed to its
    // limits in everything at once and still draws something. Parameters without bounds get 1e5
    // either way.
    float Number(const FlareParameter& parameter, float usual) {
        const float low = parameter.IsBounded() ? parameter.minimum : -1e5f;
        const float high = parameter.IsBounded() ? parameter.maximum : 1e5f;
        const float choices[] = {low, high, Between(low, high), parameter.Clamp(0.05f), usual, usual, usual};
        return choices[Below(std::size(choices))];
    }

    void Scramble(LensObject& object) {
        for (FlareParameter& parameter : object.parameters) {
            ParamValue& value = parameter.value;
            // 0, 85, 170 or 255, which includes both ends of the range.
            const auto byte = [&] { return static_cast<uint8_t>(Below(4) * 85); };
            switch (parameter.kind) {
            case ParamKind::Slider: value.slider = Number(parameter, value.slider); break;
            case ParamKind::Point:
                value.point = {Number(parameter, value.point.x), Number(parameter, value.point.y)};
                break;
            case ParamKind::Color: value.color = {byte(), byte(), byte(), 0, Below(2)}; break;
            case ParamKind::Popup:
                // The choices are one string with bars between them, so "A|B|C" has two bars and
                // gives 0, 1 or 2.
                value.choice = Below(std::ranges::count(std::string_view(parameter.choices), '|') + 1);
                break;
            case ParamKind::Checkbox: value.checked = Below(2); break;
            case ParamKind::Texture: value.texture.index = Below(9) - 1; break;
            case ParamKind::Group: break;
            }
        }
    }

    void Seed(unsigned seed) { random_.seed(seed); }

private:
    std::mt19937 random_;
};

TEST_P(RandomFlares, StayFiniteAndWithinTheirBuffers) {
    Picture layer(5, 4, 32);
    layer.Fill({1, 0.9f, 0.5f, 0.2f});
    const PF_EffectWorld* world = &layer.World();

    for (unsigned seed = 0; seed < 300; ++seed) {
        Seed(seed);
        FlareDocument document;
        if (seed % 2) Scramble(document);
        // AddObject may return null for a number, and then the document does not grow. Counting
        // the objects instead of the attempts still ends with at least three.
        while (document.objects.size() < 3) {
            if (LensObject* object = document.AddObject(static_cast<LensObjectType>(Below(16))))
                Scramble(*object);
        }
        const bool tiny = seed % 10 == 0;
        Picture picture(tiny ? 1 : 1 + Below(40), tiny ? 1 : 1 + Below(30), 32, /*padding=*/Below(3));
        FrameRequest frame = FrameOf(picture, GetParam());
        // One seed in three gives the frame a size of its own, unrelated to that of the output
        // buffer.
        if (seed % 3 == 0) frame.frameWidth = 1 + Below(80), frame.frameHeight = 1 + Below(60);
        frame.renderMode = static_cast<RenderMode>(1 + Below(3));
        frame.colorMode = static_cast<ColorMode>(1 + Below(2));
        frame.timeSeconds = Between(0, 100);

        Begin(frame);
        // The null entry stands for a layer that is not set, between others that are.
        ASSERT_EQ(LoadCustomLayers(state, in, {world, world, nullptr, world, world}), PF_Err_NONE);
        // Points into the document, which has to outlive the drawing below.
        state.triggerPreviewObject = document.objects[0].get();
        // One seed in seven may put the light up to a thousand frames away.
        const float reach = seed % 7 ? 0.5f : 1000;
        // The guard turns a crash into a plain failure, so that the message can still name the
        // seed to repeat.
        const bool survived = RunGuarded([&] {
            DrawFlare(state, document,
                      {.light = {Between(-reach, 1 + reach), Between(-reach, 1 + reach)},
                       .brightness = Between(-50, 1000),
                       .scale = Between(0, 500),
                       .color = {255, 255, static_cast<uint8_t>(Below(256)), 255}});
            End();
        });
        ASSERT_TRUE(survived) << "seed " << seed;

        bool finite = true;
        for (int y = 0; y < picture.Height(); ++y) {
            // A NaN or an infinity in one channel survives the addition, so one test covers four
            // channels.
            for (const PF_PixelFloat& pixel : WorldRow<PF_PixelFloat>(picture.World(), y))
                finite &= std::isfinite(pixel.alpha + pixel.red + pixel.green + pixel.blue);
        }
        EXPECT_TRUE(finite) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomFlares, testing::ValuesIn(kBothPaths),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
