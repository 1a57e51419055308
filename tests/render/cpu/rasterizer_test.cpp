/*
 * Draws small meshes into an 8 x 4 buffer and compares the result with text, one digit for each
 * pixel. Draw clears the buffer, lets FlatShader add the interpolated first attribute, and turns
 * the red values into digits, so an overlap shows as a 2 and a gap as a dot. The tests change the
 * scissor box and raster flags in the shared state between draws. A last test holds two lane
 * functions to the standard library.
 */
#include "render/cpu/rasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Adds the first attribute.
class FlatShader final : public Render::PixelShader {
public:
    FlatShader() : PixelShader({.color = {1, 1, 1}}) {}
    void Shade(const Render::Span& span) const override {
        Accumulate(span, [](const Render::Attributes& local) { return Render::Sample{local.a0, 0}; });
    }
};

// A buffer of 8 x 4 pixels, in which vertices are given in pixels.
class RasterizerTest : public testing::Test {
protected:
    struct Corner {
        float x, y, value = 1;
    };

    RasterizerTest() {
        state.frameWidth = state.frameHeight = 1;
        state.bufferWidth = 8;
        state.bufferHeight = 4;
        state.scissorBox = {0, 0, 8, 4};
        state.workArea = work_.data();
    }

    // A digit for each pixel, row by row.
    std::string Draw(Topology topology, const std::vector<Corner>& corners) {
        // The pixels live for this call alone, so state.scratchBuffer must not be read once Draw
        // has returned.
        std::vector<FramePixel> pixels(8 * 4, 0.0f);
        state.scratchBuffer = pixels.data();
        Mesh mesh(state, topology);
        for (const auto [x, y, value] : corners) mesh.Add({x, y}, {value});
        mesh.Draw(FlatShader());

        std::string digits;
        for (const FramePixel& pixel : pixels) {
            if (digits.size() % 9 == 8) digits += ' ';
            // Values have to stay below 9.5 to fit one digit.
            digits += pixel[0] == 0 ? '.' : static_cast<char>('0' + std::lround(pixel[0]));
        }
        return digits;
    }

    RendererState state;

private:
    std::vector<std::byte> work_{kWorkAreaBytes};
};

constexpr char kNothing[] = "........ ........ ........ ........";

// Pixels are sampled at whole coordinates. Those on x = 1 and y = 1 are kept and those on x = 7
// and y = 3 left out, which makes 6 x 2 = 12. Drawn by both triangles, (4, 2) would read 2.
TEST_F(RasterizerTest, EveryTopologyCoversAPixelOnceAndKeepsTopAndLeftEdges) {
    const Corner a = {1, 1}, b = {1, 3}, c = {7, 3}, d = {7, 1};  // the diagonals pass through (4, 2)
    const char* rectangle = "........ .111111. .111111. ........";
    EXPECT_EQ(Draw(Topology::Fan, {a, b, c, d}), rectangle);
    EXPECT_EQ(Draw(Topology::Strip, {a, b, d, c}), rectangle);
    EXPECT_EQ(Draw(Topology::List, {b, c, a, d, a, c}), rectangle);
    EXPECT_EQ(state.scratchBox.Width() * state.scratchBox.Height(), 12);
}

TEST_F(RasterizerTest, AnticlockwiseTrianglesAreFilledOnlyWhenTwoSided) {
    const std::vector<Corner> triangle = {{0, 0, 1}, {8, 0, 9}, {0, 4, 5}};  // the value is 1 + x + y
    EXPECT_EQ(Draw(Topology::List, triangle), kNothing);
    state.rasterFlags |= kRasterTwoSided;
    // In row 1 the slanted edge is at x = 8 - 2 = 6, so x = 0 to 5 read 2 to 7 and x = 6 stays
    // empty.
    EXPECT_EQ(Draw(Topology::List, triangle), "12345678 234567.. 3456.... 45......");

    state.scissorBox = {2, 1, 5, 3};
    EXPECT_EQ(Draw(Topology::List, triangle), "........ ..456... ..56.... ........");
}

TEST_F(RasterizerTest, FarOffVerticesAreClippedAndBrokenOnesDropped) {
    // At 1e30 the product of two coordinates no longer fits a float.
    for (const float away : {1e6f, 1e12f, 1e30f}) {
        EXPECT_EQ(Draw(Topology::List, {{2.5f, -away}, {2.5f, away}, {away, 0}}),
                  "...11111 ...11111 ...11111 ...11111");
        EXPECT_EQ(Draw(Topology::List, {{-away, -away}, {-away, away}, {0, 0}}), kNothing);
    }
    using Limits = std::numeric_limits<float>;
    for (const float broken : {Limits::infinity(), Limits::quiet_NaN()}) {
        EXPECT_EQ(Draw(Topology::List, {{0, 0}, {0, 4}, {broken, 2}}), kNothing);
        EXPECT_EQ(Draw(Topology::List, {{0, 0}, {0, broken}, {8, 2}}), kNothing);
    }
}

TEST(LaneMath, StaysCloseToTheLibrary) {
    for (float angle = -7; angle < 7; angle += 0.003f) {
        const float x = 3 * std::sin(angle), y = 3 * std::cos(angle);
        ASSERT_NEAR(AngleFromUp(x, y)[0], std::abs(std::atan2(x, y)), 2e-5) << angle;
        ASSERT_NEAR(RaisedCosine(angle / (2 * kPi))[0], 0.5 + 0.5 * std::cos(angle), 1e-5) << angle;
    }
    // Without a direction the angle has to be 0, not NaN.
    EXPECT_NEAR(AngleFromUp(0, 0)[0], 0, 2e-5);
}

}  // namespace
