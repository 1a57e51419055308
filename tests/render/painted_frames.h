// Flares of known pixels, for testing what happens to a flare after its objects are drawn.
#pragma once

#include <glad/gl.h>

#include <functional>

#include "render/gl/targets.h"
#include "tests/render/render_fixture.h"

// Compares a pixel with an Rgb channel by channel and ignores alpha. The tolerance is absolute and
// inclusive, so 0 asks for an exact match, and a channel that is not a number fails.
MATCHER_P2(IsColor, color, tolerance, testing::PrintToString(std::array{color.r, color.g, color.b})) {
    *result_listener << "it is " << arg.red << ", " << arg.green << ", " << arg.blue;
    return std::abs(arg.red - color.r) <= tolerance && std::abs(arg.green - color.g) <= tolerance &&
           std::abs(arg.blue - color.b) <= tolerance;
}

class PaintedFrameTest : public RenderTest {
protected:
    using Painter = std::function<Rgb(int x, int y)>;

    // The colour is captured by value, so the painter may outlive the argument.
    static Painter Plain(Rgb color) {
        return [=](int, int) { return color; };
    }

    // Draws a flare of `globals` whose objects came out as `painter` says.
    void Paint(const Painter& painter, const FlareRequest& flare = kFlare) {
        std::vector<FramePixel> pixels;
        for (int y = 0; y < state.bufferHeight; ++y) {
            for (int x = 0; x < state.bufferWidth; ++x) {
                const auto [r, g, b] = painter(x, y);
                pixels.emplace_back(r, g, b, 0);
            }
        }
        // Works only between Begin and End, when the frame's buffers exist. The globals hold no
        // objects, so DrawFlare finds these pixels where drawn objects would have left theirs.
        if (state.gpuFrame) {
            glBindTexture(GL_TEXTURE_2D, state.renderTextures[kScratchTexture]);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, state.bufferWidth, state.bufferHeight, GL_RGBA, GL_FLOAT,
                            pixels.data());
        } else {
            // The box has to cover the whole frame, since pixels outside it count as untouched.
            state.scratchBox = state.frameBox;
            std::ranges::copy(pixels, state.scratchBuffer);
        }
        DrawFlare(state, globals, flare);
    }

    standin::Picture Painted(Path path, int width, int height, const Painter& painter,
                             const FlareRequest& flare = kFlare) {
        standin::Picture picture(width, height, 32);
        Begin(FrameOf(picture, path));
        Paint(painter, flare);
        End();
        return picture;
    }

    // Writes the slider directly, without the clamping that Apply does, and the value stays until
    // it is set again.
    void Set(Param id, float value) { globals.Value(id).slider = value; }
    template <typename Choices>
    void Choose(Param id, Choices choice) {
        globals.Value(id).choice = static_cast<int32_t>(choice);
    }

    FlareDocument globals;
};
