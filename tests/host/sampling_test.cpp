/*
 * Checks the host's own samplers and colour conversions against values worked out by hand, since
 * plug-in frames are only as right as these. The samplers read one tiny picture whose pixels all
 * differ, so a wrong position or weight changes the result. The colour test pins one known
 * conversion and then sends many colours there and back.
 */
#include <gmock/gmock.h>

#include "host/picture.h"
#include "host/sampling.h"

namespace standin {
namespace {

TEST(HostSampling, PixelCentresLieOnWholeCoordinatesAndBlackAllAround) {
    Picture picture(3, 2, 8, /*padding=*/1);
    // The red values are 10, 40, 70 in the upper row and 100, 130, 160 in the lower.
    for (int i = 0; i < 6; ++i) WorldRow<PF_Pixel>(picture.World(), i / 3)[i % 3].red = 10 + 30 * i;

    const auto& [nearest, bilinear, box] = kSampling8Suite;
    const struct {
        PF_Sampler<PF_Pixel> sampler;
        double x, y, radius;
        // Halves round up: bilinear at 0.25, 0.5 mixes 17.5 and 107.5 into 62.5, so 63. A box
        // reaches its radius to both sides and counts what lies outside as black: at 1, 1 within
        // 1.5 it covers nine pixels, six of them real, and 510 / 9 gives 57. With radius 0 it
        // matches bilinear, and the largest radius must not overflow.
        int red;
    } cases[] = {
        {nearest, 1.49, 0.5, 0, 130}, {nearest, -0.51, 0, 0, 0}, {bilinear, 2, 1, 0, 160},
        {bilinear, 0.25, 0.5, 0, 63}, {bilinear, 2.5, 1, 0, 80}, {bilinear, -30000, 1, 0, 0},
        {box, 1, 1, 0.5, 130},        {box, 0.5, 0.5, 1, 70},    {box, 1, 0.5, 1, 85},
        {box, 1, 1, 1.5, 57},         {box, 0.25, 0.5, 0, 63},   {box, 1, 1, 32767, 0},
    };
    for (const auto& [sampler, x, y, radius, red] : cases) {
        const PF_SampPB source = {
            .x_radius = ToFixed(radius), .y_radius = ToFixed(radius), .src = &picture.World()};
        PF_Pixel sample;
        sampler(nullptr, ToFixed(x), ToFixed(y), &source, &sample);
        EXPECT_EQ(sample.red, red) << x << ", " << y << " within " << radius;
    }
}

TEST(HostSampling, ColoursSurviveTheWayThroughHls) {
    PF_HLS_Pixel hls;
    PF_Pixel teal = {255, 51, 153, 153};
    kColorCallbacks.RGBtoHLS(nullptr, &teal, hls);
    // Hue is in degrees as 16.16 fixed point, and the other two are fractions of 65536. Here the
    // channels run from 51 to 153, so lightness is 102 / 255 = 0.4 and saturation 102 / 204 = 0.5.
    EXPECT_THAT(hls, testing::ElementsAre(180 << 16, 26214, 32768));

    // A step of 997 shares no factor with 256, so all three channels keep changing, in about
    // 17,000 rounds instead of 16 million.
    for (uint32_t bits = 0; bits < 1 << 24; bits += 997) {
        // Alpha is the first byte in memory and so the lowest of the integer; it is held at 255
        // while the other bits run through the colours.
        PF_Pixel color = std::bit_cast<PF_Pixel>(bits << 8 | 255), back;
        kColorCallbacks.RGBtoHLS(nullptr, &color, hls);
        kColorCallbacks.HLStoRGB(nullptr, hls, &back);
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(color));
    }
}

}  // namespace
}  // namespace standin
