/*
 * Checks the two overlays of the preview, the background layer and the guide lines, by drawing
 * them straight into small 8-bit pictures and reading back the red of single pixels. The measured
 * frames start with a red of 100, so a changed pixel stands out from an untouched one. The last
 * test reads nothing back, since it is about staying within the frame's memory.
 */
#include "editor/panels/preview_overlays.h"

#include <gtest/gtest.h>

#include "host/picture.h"
#include "host/services.h"

namespace {

using standin::Picture;

int Red(const Picture& picture, int x, int y) {
    return WorldRow<PF_Pixel>(picture.World(), y)[x].red;
}

// PF_Pixel begins with alpha, so {128, 200} is a half-transparent red of 200.
Picture Filled(int width, int height, PF_Pixel color) {
    Picture picture(width, height, 8);
    for (int y = 0; y < height; ++y) std::ranges::fill(WorldRow<PF_Pixel>(picture.World(), y), color);
    return picture;
}

TEST(PreviewOverlays, TheBackgroundIsFittedAndScreened) {
    const PF_InData in = standin::BareInData();
    // Fitting 50 x 50 into 300 x 100 doubles it, which covers x 100 to 199; 600 x 100 is halved
    // and covers y 25 to 74. Beyond that the frame's own red gives way to black.
    Picture narrow = Filled(50, 50, {128, 200}), wide = Filled(600, 100, {128, 200});
    Picture pillared = Filled(300, 100, {255, 100}), lettered = Filled(300, 100, {255, 100});
    CompositeBackground(in, narrow.World(), pillared.World());
    CompositeBackground(in, wide.World(), lettered.World());

    const int screened = 160;  // 200 at half opacity is 100, and 100 + 100 - 100 * 100 / 255
    EXPECT_EQ(Red(pillared, 99, 50), 0);
    EXPECT_EQ(Red(pillared, 100, 50), screened);
    EXPECT_EQ(Red(pillared, 198, 0), screened);
    EXPECT_EQ(Red(pillared, 201, 50), 0);
    EXPECT_EQ(Red(lettered, 150, 24), 0);
    EXPECT_EQ(Red(lettered, 0, 25), screened);
    EXPECT_EQ(Red(lettered, 150, 76), 0);
}

TEST(PreviewOverlays, GuidesMarkBothFramesAndTheMiddle) {
    const struct {
        KRSize size;
        std::vector<KRPoint> bright, shadow, untouched;
    } cases[] = {
        // 16:9 is 320 wide from 40, 4:3 is 240 wide from 80, and the arms are 6 long.
        {{400, 180},
         {{40, 50},
          {360, 50},
          {80, 50},
          {320, 50},
          {100, 0},
          {100, 179},
          {194, 90},
          {200, 96},
          {45, 90},
          {200, 6}},
         {{41, 50}, {81, 50}, {100, 1}, {100, 178}, {194, 91}, {201, 96}},
         {{39, 0}, {193, 90}, {200, 97}, {46, 90}, {200, 7}}},
        // 16:9 is 180 high from 60, and the arms are 8 long.
        {{320, 300},
         {{0, 100}, {318, 100}, {40, 100}, {100, 60}, {100, 239}, {168, 150}},
         {{319, 100}, {100, 61}},
         {{0, 59}, {0, 240}, {169, 150}}},
    };
    // The shadow lies one pixel to the right of a line or below it, but above it on the bottom
    // row. In the frame 320 wide the right line sits at 318, which leaves 319 for its shadow.
    for (const auto& [size, bright, shadow, untouched] : cases) {
        const Picture frame = Filled(size.width, size.height, {255, 100});
        DrawGuides(frame.World());
        for (const auto [x, y] : bright) EXPECT_EQ(Red(frame, x, y), 177) << x << ", " << y;
        for (const auto [x, y] : shadow) EXPECT_EQ(Red(frame, x, y), 82) << x << ", " << y;
        for (const auto [x, y] : untouched) EXPECT_EQ(Red(frame, x, y), 100) << x << ", " << y;
    }
}

TEST(PreviewOverlays, BothStayInsideAFrameOfAnyShape) {
    const PF_InData in = standin::BareInData();
    // Extreme shapes test the rounding: fitted to a height of 16, the layer of 1 x 3000 would be
    // far less than one pixel wide.
    Picture tall = Filled(1, 3000, {255}), flat = Filled(3000, 1, {255});
    for (const int width : {1, 2, 201, 333}) {
        for (const int height : {1, 2, 3, 16, 113, 900}) {
            const Picture frame(width, height, 8);  // ends against a page that faults
            DrawGuides(frame.World());
            for (Picture* layer : {&tall, &flat}) CompositeBackground(in, layer->World(), frame.World());
        }
    }
}

}  // namespace
