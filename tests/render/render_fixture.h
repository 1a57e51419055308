// A running renderer in the stand-in host, which must have everything back when the test ends.
#pragma once

#include <gmock/gmock.h>

#include "host/ledger.h"
#include "host/picture.h"
#include "host/services.h"
#include "render/renderer.h"
#include "tests/support/sandbox.h"

enum class Path { Cpu, Gpu };
constexpr Path kBothPaths[] = {Path::Cpu, Path::Gpu};

inline const char* NameOf(Path path) {
    return path == Path::Gpu ? "gpu" : "cpu";
}

class RenderTest : public testing::Test {
protected:
    // Without the self-test, which rightly finds a software driver slow. Texture files are put below
    // TestPath("Nimbrel Textures") before the renderer starts, which it does for the first frame.
    RenderTest() {
        state.checkGpuErrors = false;
        gRenderer = &state;
    }

    ~RenderTest() override {
        ShutdownRenderer();
        gRenderer = nullptr;
        EXPECT_THAT(standin::TheLedger().Faults(standin::Due::AfterSetdown), testing::IsEmpty());
    }

    void Start() {
        if (!state.workHandle) ASSERT_EQ(InitRenderer(in, TestPath()), PF_Err_NONE);
    }

    // A frame that is all of `picture`.
    static FrameRequest FrameOf(standin::Picture& picture, Path path) {
        return {.output = picture.World(),
                .bitDepth = picture.BitDepth(),
                .frameWidth = picture.Width(),
                .frameHeight = picture.Height(),
                .useGpu = path == Path::Gpu};
    }

    void Begin(const FrameRequest& frame) {
        Start();
        ASSERT_EQ(BeginFrame(state, in, frame), PF_Err_NONE);
        ASSERT_EQ(state.gpuFrame, frame.useGpu) << "GPU status " << static_cast<int>(state.status);
    }

    void End() {
        EXPECT_EQ(EndFrame(state), PF_Err_NONE);
        EXPECT_THAT(standin::TheLedger().Faults(standin::Due::AfterCommand), testing::IsEmpty());
    }

    void Draw(const FrameRequest& frame, const FlareDocument& document, const FlareRequest& flare) {
        Begin(frame);
        DrawFlare(state, document, flare);
        End();
    }

    // On opaque black, in floats.
    standin::Picture Render(const FlareDocument& document, Path path, int width, int height,
                            const FlareRequest& flare = kFlare) {
        standin::Picture picture(width, height, 32);
        picture.Fill({.alpha = 1});
        Draw(FrameOf(picture, path), document, flare);
        return picture;
    }

    // Off the pixel grid, where the two paths' sampling rules would differ most.
    static constexpr FlareRequest kFlare = {.light = {0.3137f, 0.2871f}};

    PF_InData in = standin::BareInData();
    RendererState state;
};
