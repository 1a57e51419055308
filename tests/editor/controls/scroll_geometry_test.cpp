/*
 * Checks the arithmetic of a scroll bar: thumb size and position, the offset that brings a row
 * into view, and the steps of a smooth scroll.
 */
#include "editor/controls/scroll_geometry.h"

#include <gmock/gmock.h>

namespace {

// The thumb is 200 * 200 / 800 = 50 long, which leaves 150 of travel for 600 of scrolling, so
// offset 300 puts it at 75. It never gets shorter than 20.
TEST(ScrollGeometry, TheThumbSpansTheTrackAsTheViewSpansTheContent) {
    const ScrollGeometry geometry = {.view = 200, .content = 800};
    EXPECT_EQ(geometry.ThumbLength(), 50);
    EXPECT_EQ(geometry.ThumbTopAt(300), 75);
    EXPECT_EQ(geometry.OffsetAt(75), 300);
    EXPECT_EQ(geometry.OffsetAt(-9), 0);
    EXPECT_EQ(geometry.OffsetAt(999), 600);
    EXPECT_EQ((ScrollGeometry{200, 100000}).ThumbLength(), 20);
    EXPECT_EQ((ScrollGeometry{200, 80}).ThumbLength(), 200);

    // Short content, and bars with no room for the thumb to move.
    for (const ScrollGeometry still : {ScrollGeometry{200, 80}, {20, 500}, {5, 500}, {0, 0}}) {
        // The thumb fills the track here, so a proportion taken over its travel would divide by
        // zero.
        EXPECT_EQ(still.ThumbTopAt(40), 0);
        EXPECT_EQ(still.OffsetAt(40), 0);
    }
}

// At offset 100 the view covers 100 to 300. A row from 300 to 350 needs 350 - 200 = 150, and one
// above the view is brought to its top.
TEST(ScrollGeometry, ShowingARowScrollsNoFurtherThanNeeded) {
    const ScrollGeometry geometry = {.view = 200, .content = 800};
    EXPECT_EQ(geometry.OffsetShowing(250, 50, 100), 100);
    EXPECT_EQ(geometry.OffsetShowing(300, 50, 100), 150);
    EXPECT_EQ(geometry.OffsetShowing(50, 50, 100), 50);
}

TEST(ScrollGeometry, AGlideEasesOutAndArrives) {
    // Ends only when the steps add up to the distance exactly. Each is a tenth of what remains but
    // at least 10, or the whole rest if that is less: 135 gives 13, then 122 gives 12.
    const auto steps = [](int remaining) {
        std::vector<int> taken;
        for (; remaining != 0; remaining -= taken.back()) taken.push_back(SmoothScrollStep(remaining));
        return taken;
    };
    EXPECT_THAT(steps(35), testing::ElementsAre(10, 10, 10, 5));
    EXPECT_THAT(steps(-135),
                testing::ElementsAre(-13, -12, -11, -10, -10, -10, -10, -10, -10, -10, -10, -10, -9));
}

}  // namespace
