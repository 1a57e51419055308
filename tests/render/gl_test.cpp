/*
 * Covers the life of the OpenGL context: the self-test that decides whether the GPU is used,
 * switching off and on, and release. Further tests make single driver calls or limits fail, and
 * check that a frame falls back to the CPU if it cannot begin, or reports an error if it cannot be
 * read back. The last two deal with contexts on other threads and with a host that has its own
 * context current.
 */
#include <thread>

#include "render/gl/self_test.h"
#include "tests/render/painted_frames.h"

namespace {

using enum GpuStatus;
using GlContext = PaintedFrameTest;

// The pictures may differ by 30 / 200 = 0.15 but not by 32 / 200 = 0.16, and the GPU may take 4
// where the CPU takes 3, but not 4.1. The last row fails both tests and reports the time. Two
// black pictures count as equal, and so do pixels that differ in alpha alone.
TEST(SelfTest, JudgesThePictureAndThenTheTime) {
    const struct {
        uint8_t gpu, cpu;
        double gpuTime;
        GpuStatus verdict;
    } cases[] = {
        {0, 0, 3, Usable},
        {200, 170, 4, Usable},
        {168, 200, 1, PictureDiffers},
        {200, 200, 4.1, SlowerThanCpu},
        {0, 200, 4.1, SlowerThanCpu},
    };
    for (const auto& [gpu, cpu, gpuTime, verdict] : cases) {
        const PF_Pixel gpuPixels[] = {{255, 0, 0, 0}, {0, 0, 0, gpu}}, cpuPixels[] = {{}, {0, 0, 0, cpu}};
        EXPECT_EQ(JudgeSelfTest({gpuPixels, gpuTime}, {cpuPixels, 3}), verdict);
    }
}

TEST_F(GlContext, TheSelfTestRunsAtStartAndReportsFramesThatFail) {
    state.checkGpuErrors = true;
    Start();
    // Which of the two it is depends on the machine, but the context stays up for Usable alone.
    EXPECT_THAT(state.status, testing::AnyOf(Usable, SlowerThanCpu));
    EXPECT_EQ(state.glUp, state.status == Usable);

    standin::TheLedger().SetSaboteur(
        [](std::string_view callback) { return callback == "host_lock_handle"; });
    EXPECT_EQ(InitGl(state, in), CrashedInSelfTest);
    standin::TheLedger().SetSaboteur(nullptr);

    // Without a target or a texture limit the self-test has nothing to draw into, which is told
    // apart from a crash.
    state.targetWidth = state.maxTextureSize = 0;
    EXPECT_EQ(RunSelfTest(state, in), SelfTestNotBegun);
    EXPECT_THAT(standin::TheLedger().Faults(standin::Due::AfterCommand), testing::IsEmpty());
}

TEST_F(GlContext, SwitchedOffItStillNamesTheCardAndCanComeBack) {
    state.gpuDisabled = true;
    Start();
    EXPECT_EQ(state.status, SwitchedOff);
    EXPECT_FALSE(state.glRenderer.empty());
    // The name of the card was read through a context, yet neither that context nor its window may
    // remain.
    EXPECT_FALSE(state.glUp || state.hwnd || wglGetCurrentContext());

    state.gpuDisabled = false;
    for (int round = 0; round < 2; ++round) {
        state.status = InitGl(state, in);
        EXPECT_THAT(Painted(Path::Gpu, 3, 3, Plain({2, 0, 1})).At(2, 2), IsColor((Rgb{2, 0, 1}), 0));
        // Copied before the release, to ask Windows about the handle afterwards.
        const HWND window = state.hwnd;
        ReleaseGl(state);
        // A second release must do no harm.
        ReleaseGl(state);
        EXPECT_FALSE(IsWindow(window));
    }
}

// A frame of 100 x 5 gets targets of 128 x 128, and the frame of 9 x 5 after it keeps them. The
// lit pixel (8, 4) is the last one of the smaller frame, and its neighbours must stay exactly 0,
// so nothing is blurred on the way back from the larger target.
TEST_F(GlContext, TargetsAreSquareOnOldCardsAndKeptForSmallerFrames) {
    Start();
    state.hasGpuShader4 = false;
    Choose(Param::BlendMode, BlendMode::Screen);
    const Painter corner = [](int x, int y) { return Rgb{x == 8 && y == 4 ? 1.0f : 0, 0, 0}; };
    for (const int width : {100, 9}) {
        const standin::Picture picture = Painted(Path::Gpu, width, 5, corner);
        EXPECT_THAT(picture.At(8, 4), IsColor((Rgb{0.65917f, 0, 0}), 1e-4));
        EXPECT_EQ(picture.At(7, 4).red + picture.At(8, 3).red, 0);
        EXPECT_EQ(std::pair(state.targetWidth, state.targetHeight), std::pair(128, 128));
    }
}

TEST_F(GlContext, AFrameThatTheGpuCannotBeginIsDrawnOnTheCpu) {
    // Leaves targets of a small size behind, which the frame of 64 x 64 cannot use.
    Painted(Path::Gpu, 8, 8, Plain({}));
    standin::Picture picture(64, 64, 32);
    const auto expectCpuFrame = [&](GpuStatus status) {
        ASSERT_EQ(BeginFrame(state, in, FrameOf(picture, Path::Gpu)), PF_Err_NONE);
        EXPECT_FALSE(state.gpuFrame || state.glUp);
        EXPECT_EQ(state.status, status);
        Paint(Plain({1, 0, 0}));
        End();
        EXPECT_EQ(picture.At(63, 63).red, 1);
    };
    // Too large a frame is no fault of the card, so the status stays Usable although the context
    // goes down.
    state.maxTextureSize = 32;  // while the older, smaller targets are still complete
    expectCpuFrame(Usable);

    ASSERT_EQ(InitGl(state, in), Usable);
    // The entry points are variables, so a test can put its own function in their place.
    glGenFramebuffersEXT = [](GLsizei, GLuint*) { RaiseAccessViolation(); };
    expectCpuFrame(CrashedBeginningFrame);
}

TEST_F(GlContext, AFailedReadBackLeavesTheOutputAlone) {
    standin::Picture picture(4, 4, 8);
    Begin(FrameOf(picture, Path::Gpu));
    Paint(Plain({1, 1, 1}));
    glMapBuffer = [](GLenum, GLenum) -> void* { return nullptr; };
    // The light is on the GPU and cannot be fetched, so at this point there is no falling back to
    // the CPU.
    EXPECT_EQ(EndFrame(state), PF_Err_INTERNAL_STRUCT_DAMAGED);
    EXPECT_EQ(picture.At(0, 0).red, 0);
}

TEST_F(GlContext, FramesMayComeFromAnyThread) {
    const auto draw = [&] {
        // A context can be current on one thread at a time. It must be let go when a draw ends, or
        // the next thread could not take it.
        const RestoreGlContext host;
        EXPECT_EQ(Painted(Path::Gpu, 3, 3, Plain({1, 0, 0})).At(2, 2).red, 1);
    };
    draw();
    std::thread(draw).join();
    draw();
}

// Names of textures count separately in contexts that share no lists, so the renderer's texture
// may have the same number as one of the host's. A call made in the wrong context would then hit
// the host's texture without an error.
TEST_F(GlContext, TexturesAreNeverMadeOrDeletedInTheHostsContext) {
    Start();
    const HGLRC host = wglCreateContext(state.hdc);
    ASSERT_TRUE(wglMakeCurrent(state.hdc, host));
    constexpr GLuint kHostTextures = 4;
    for (GLuint name = 1; name <= kHostTextures; ++name) glBindTexture(GL_TEXTURE_2D, name);

    const standin::Picture layer(4, 4, 8);
    ASSERT_EQ(LoadCustomLayers(state, in, {&layer.World()}), PF_Err_NONE);
    UploadCustomLayerTextures(state, in);
    const GLuint ours = state.elementTextures[0].texture;
    // The temporary lives until the end of the whole expression, so glIsTexture still runs in the
    // private context.
    const auto isInPrivateContext = [&] { return PrivateGlContext(state) && glIsTexture(ours); };
    EXPECT_TRUE(isInPrivateContext());
    ASSERT_EQ(LoadCustomLayers(state, in, {}), PF_Err_NONE);
    EXPECT_FALSE(isInPrivateContext());

    EXPECT_EQ(wglGetCurrentContext(), host);
    // Names 1 to 4 came to life when they were bound above. They must all be left, with none added
    // after them.
    for (GLuint name = 1; name < 10; ++name) EXPECT_EQ(glIsTexture(name), name <= kHostTextures);
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(host);
}

}  // namespace
