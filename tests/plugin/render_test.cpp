// Whole frames: motion blur, regions, render modes, the layers asked for, and many threads.
#include <thread>

#include "framework/system/owners.h"
#include "tests/plugin/frames.h"
#include "tests/support/pictures.h"

namespace {

using Frames = FrameTest;

TEST_F(Frames, ScaleOffsetLetsTheScaleActOnOffsets) {
    Start();
    FlareDocument flare;
    flare.AddObject(LensObjectType::Glow)->Value(Param::Offset).point = {20, 0};
    StoreFlare(flare);
    project.Set(Id::Scale, 50);
    project.Set(Id::ScaleOffset, true);
    // The offset of 20 should act as 10 at this scale.
    const Picture scaled = Render();

    project.Set(Id::ScaleOffset, false);
    // Without the switch the offset stays at 20, though the glow itself is still scaled.
    EXPECT_GT(Difference(Render(), scaled), 0.01f);
    flare.objects[0]->Value(Param::Offset).point = {10, 0};
    StoreFlare(flare);
    // With the offset halved by hand, the frame matches the one that the switch gave.
    EXPECT_LT(Difference(Render(), scaled), 1e-3f);
}

TEST_F(Frames, RotationOffsetAndEvolutionAreInDegrees) {
    Start();
    FlareDocument flare;
    LensObject& shimmer = *flare.AddObject(LensObjectType::Shimmer);
    shimmer.Value(Param::EnableAnimation).checked = 1;
    shimmer.Value(Param::AnimationSpeed).slider = 20;
    shimmer.Value(Param::AnimationAmount).slider = 100;
    StoreFlare(flare);
    const Picture plain = Render();

    // 360 + 30: the full turn must drop out, so that the result equals 30 degrees on the object
    // itself.
    project.Set(Id::RotationOffset, 390);
    const Picture turned = Render();
    EXPECT_GT(Difference(turned, plain), 0.01f);

    // Drops the rotation, so that the evolution is judged alone.
    Reset();
    project.Set(Id::AnimationEvolution, 20);  // as far as two seconds take it at this speed
    const Picture evolved = Render();
    EXPECT_GT(Difference(evolved, plain), 0.01f);
    Reset();
    // Here time alone moves the animation, without any evolution set.
    EXPECT_LT(Difference(Render({.seconds = 2, .bitDepth = 32}), evolved), 1e-3f);

    // `shimmer` still refers into `flare`, but a render sees the change only once the flare is
    // stored again.
    shimmer.Value(Param::Rotation).slider += 30;
    StoreFlare(flare);
    EXPECT_LT(Difference(Render(), turned), 1e-3f);
}

TEST_F(Frames, ASavedProjectGivesTheSameFrameWhenReopened) {
    Start();
    // Replaces only the project. `Start` leaves it alone, so the frames after the restart have the
    // same size and can match exactly.
    project = standin::Project(640, 360);
    const Picture original = Render();
    KeepPicture("default_flare_through_the_host", original);
    FlareDocument flare = StoredFlare();
    flare.AddObject(LensObjectType::Ring);
    StoreFlare(flare);
    const Picture edited = Render();
    EXPECT_GT(Difference(edited, original), 0.01f);

    std::vector<uint8_t> saved;
    // The data has to be taken while the plugin is still running.
    ASSERT_EQ(host.SaveData(saved), PF_Err_NONE);
    ASSERT_EQ(host.Stop(), PF_Err_NONE);
    Start();
    // A fresh start shows the default flare again, which proves that the edit can only come back
    // through the saved data.
    EXPECT_EQ(Difference(Render(), original), 0);
    ASSERT_EQ(host.LoadData(saved), PF_Err_NONE);
    EXPECT_EQ(Difference(Render(), edited), 0);
}

TEST_F(Frames, MotionBlurIsTheMeanOfTheSubSamples) {
    for (const Gpu gpu : {Gpu::Off, Gpu::On}) {
        StartWithGlow(gpu);
        // The project outlives the host's restart, so the second pass would inherit the first
        // one's settings.
        Reset();
        // The sub-samples are 1 / 240 of a second apart, and 7200 / 240 moves the flare by 30
        // pixels each time.
        project.Set(Id::PositionXY, [](double seconds) { return A_FloatPoint{40 + seconds * 7200, 60}; });
        SwitchBlurOn();
        const auto quarter = [](double x) { return Plain{.at = {x, 60}, .weight = 0.25}; };
        ExpectFlares(Render(), {quarter(40), quarter(70), quarter(100), quarter(130)});

        // A dark sub-sample adds nothing, wherever it falls.
        for (const int dark : {0, 1, 3}) {
            // `seconds * 240` is the sub-sample's number; rounding absorbs the error of the
            // division.
            project.Set(Id::Brightness,
                        [dark](double seconds) { return std::lround(seconds * 240) == dark ? 0.0 : 100.0; });
            std::vector lit = {quarter(40), quarter(70), quarter(100), quarter(130)};
            // The others keep their weight of 0.25: the mean is still taken over four, not over
            // the lit ones.
            lit.erase(lit.begin() + dark);
            ExpectFlares(Render(), lit);
        }

        project.Set(Id::MotionBlur, MotionBlur::Off);
        // Only the frame's own time counts now. The last brightness function is still set, but it
        // darkens sub-sample 3 alone.
        ExpectFlares(Render(), {{{40, 60}}});
        project.Set(Id::MotionBlur, MotionBlur::CompSettings);
        // With the composition's switch off, following its settings means no blur.
        project.flags = 0;
        ExpectFlares(Render(), {{{40, 60}}});
        host.Stop();
    }
}

TEST_F(Frames, ARegionIsThatPartOfTheWholeFrame) {
    for (const Gpu gpu : {Gpu::Off, Gpu::On}) {
        StartWithGlow(gpu);
        const Picture whole = Render();
        const Picture part = Render({.bitDepth = 32, .region = PF_LRect{30, 20, 97, 71}});
        // An assertion, because an empty part would pass the comparison below with a deviation of
        // 0.
        ASSERT_EQ(part.Width(), 67);
        EXPECT_LT(Deviation(part, [&](int x, int y) { return whole.At(x + 30, y + 20); }), 1e-3f);

        // A region wholly outside the frame, and a frame scaled to less than a pixel, give an
        // empty picture and no error.
        EXPECT_EQ(Render({.region = PF_LRect{500, 500, 600, 600}}).Width(), 0);
        EXPECT_EQ(Render({.downsample = 1000}).Width(), 0);
        host.Stop();
    }
}

TEST_F(Frames, WithoutAFlareEachRenderModeStillTreatsTheInput) {
    StartWithGlow();
    project.EffectLayer().source = Item::Solid(kWidth, kHeight, {0.6f, 0.2f, 0.2f, 0.2f});
    project.Set(Id::PositionXY, A_FloatPoint{0, 0});
    // Mode, alpha and red in the far corner: 1 keeps the input's alpha over black, 2 keeps nothing
    // and 3 keeps the whole input.
    const std::tuple<int, float, float> modes[] = {{1, 0.6f, 0}, {2, 0, 0}, {3, 0.6f, 0.2f}};
    for (const auto& [mode, alpha, red] : modes) {
        project.Set(Id::RenderMode, mode);
        for (const int depth : {8, 16, 32}) {
            for (const double scale :
                 {0, 5}) {  // no flare at all, and one that does not reach the far corner
                project.Set(Id::Scale, scale);
                const PF_PixelFloat corner = Render({.bitDepth = depth}).At(kWidth - 1, kHeight - 1);
                // The tolerance leaves room for the rounding at 8 bits, where one step is about
                // 0.004.
                EXPECT_NEAR(corner.alpha, alpha, 0.005) << mode << " " << depth << " " << scale;
                EXPECT_NEAR(corner.red, red, 0.005) << mode << " " << depth << " " << scale;
            }
        }
    }
}

TEST_F(Frames, LayersAreAskedForWholeAndAtTheirLoopedTimes) {
    Start();
    project.timeScale = 100;
    const LayerSlot slot = kCustomLayers[1];
    Layer& layer = AddLayerFor(slot.layer, Item::Solid(33, 22, {}));
    layer.offset = {1, 20};  // 5 units
    const auto checkoutAt = [&](int time) {
        // `at` throws if the layer was not asked for at all.
        return host.Render({.seconds = time / 100.0}).checkouts.at(static_cast<int>(slot.layer));
    };
    layer.duration = {100, 1000};  // 10 units
    // 27 is 22 units after the layer's start at 5. 22 modulo 10 is 2, so the time is 5 + 2 = 7.
    EXPECT_EQ(checkoutAt(27).time, 7);
    // 3 units before the start must wrap to 7 and give 12; the plain C++ remainder would be -3.
    EXPECT_EQ(checkoutAt(2).time, 12);
    // The layer's own size is asked for, not the frame's.
    EXPECT_THAT(checkoutAt(2).request, testing::FieldsAre(0, 0, 33, 22));
    project.Set(slot.timeSampling, TimeSampling::StillFrame);
    EXPECT_EQ(checkoutAt(27).time, 5);
    project.Set(slot.timeSampling, TimeSampling::CurrentTime);
    layer.duration = {0, 1};
    // A duration of zero cannot be looped over, so the layer's start is used.
    EXPECT_EQ(checkoutAt(27).time, 5);
}

TEST_F(Frames, AnObjectShowsItsCustomLayer) {
    Start();
    FlareDocument flare;
    LensObject& iris = *flare.AddObject(LensObjectType::Iris);
    iris.Value(Param::ShapeType).choice = static_cast<int32_t>(ShapeType::Texture);
    // The name counts from 1, while `kCustomLayers` counts from 0, so this is index 2 below.
    iris.Value(Param::TextureImage).texture.Set(0, "Custom Layer 3");
    StoreFlare(flare);
    ExpectFlares(Render(), {});
    AddLayerFor(kCustomLayers[2].layer, Item::Solid(16, 16, {1, 0, 1, 0}));
    const Picture picture = Render();
    // Needed beside the next check, which a black picture would pass as well.
    EXPECT_GT(Deviation(picture, [](int, int) { return PF_PixelFloat{}; }), 0.01f);
    // Comparing the picture with its own green channel proves that red and blue are exactly 0.
    EXPECT_EQ(
        Deviation(picture, [&](int x, int y) { return PF_PixelFloat{.green = picture.At(x, y).green}; }), 0);
}

TEST_F(Frames, EightThreadsAtOnceRenderWhatOneDoesInTurn) {
    for (const Gpu gpu : {Gpu::Off, Gpu::On}) {
        Start(gpu);
        SwitchBlurOn();
        project.Set(Id::PositionXY, [](double seconds) { return A_FloatPoint{20 + seconds * 15, 40}; });
        project.Set(Id::FlickerAmount, 50);
        project.Set(Id::FlickerSpeed, 20);
        const auto render = [&](int n) {
            // `%` binds before `<<`, so the depths go round 8, 16 and 32. With the alternating
            // resolution, neighbouring threads always need different buffers.
            return Render({.seconds = 1.0 * n, .bitDepth = 8 << n % 3, .downsample = 1 + n % 2});
        };

        std::optional<Picture> together[8];
        std::vector<std::jthread> threads;
        // `n` is copied because the loop goes on changing it. Each thread writes only its own
        // element, so no lock is needed.
        for (int n = 0; n < 8; ++n) threads.emplace_back([&, n] { together[n] = render(n); });
        // Destroying a `jthread` joins it, so all the pictures are finished before they are read.
        threads.clear();
        for (int n = 0; n < 8; ++n) EXPECT_EQ(Difference(*together[n], render(n)), 0) << n;
        host.Stop();
    }
}

// The host itself complains of any command after which another context is current.
TEST_F(Frames, TheHostsGlContextIsCurrentAgainAfterEachCommand) {
    // Declared before the context, so that the context is deleted first and the window last.
    const Owned<HWND, DestroyWindow> window(
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 8, 8, nullptr, nullptr, nullptr, nullptr));
    const HDC device = GetDC(window.get());
    const PIXELFORMATDESCRIPTOR format = {sizeof format, 1, PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL};
    // Windows needs the pixel format set before a context can be created for the device.
    ASSERT_TRUE(SetPixelFormat(device, ChoosePixelFormat(device, &format), &format));
    const Owned<HGLRC, wglDeleteContext> context(wglCreateContext(device));
    ASSERT_TRUE(wglMakeCurrent(device, context.get()));

    StartWithGlow(Gpu::On);
    SwitchBlurOn();
    bool sawPrivateContext = false;
    TheLedger().SetSaboteur([&](std::string_view callback) {
        // Notes whether any callback comes while another context is current. Returning false lets
        // the call go through.
        sawPrivateContext |= wglGetCurrentContext() != context.get();
        // Progress calls may run the host's own code, so its context has to be back by then, even
        // in the middle of a render.
        if (callback == "progress") EXPECT_EQ(wglGetCurrentContext(), context.get());
        return false;
    });
    EXPECT_THAT(Render(), PeaksAt(48, 36));
    // The function refers to locals of this test, so it is taken out once its work is done.
    TheLedger().SetSaboteur(nullptr);
    // Without this, a plugin that never switched contexts would pass without testing anything.
    EXPECT_TRUE(sawPrivateContext);
    host.Stop();
    EXPECT_EQ(wglGetCurrentContext(), context.get());
}

}  // namespace
