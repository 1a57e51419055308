/*
 * Works the tile grid and the breadcrumb through by hand-computed pixel positions, at the sizes
 * where rounding or one pixel decides.
 */
#include "editor/browser/browser_layout.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(BrowserLayout, TilesShareTheSpareWidthAndOnlyRowsInViewAreNeeded) {
    // Two columns leave 122 pixels: gaps of 40, 41 and 41.
    const TileLayout grid{.width = 472, .tileCount = 5};
    EXPECT_EQ(grid.Height(), 20 + 3 * 125);
    EXPECT_THAT(grid.PositionOf(1), FieldsAre(40 + 175 + 41, 20));
    EXPECT_THAT(grid.PositionOf(4), FieldsAre(40, 270));

    EXPECT_THAT(grid.TilesBetween(0, 145), FieldsAre(0, 2));
    // The first row ends at 145, so a view across that line needs both rows.
    EXPECT_THAT(grid.TilesBetween(144, 146), FieldsAre(0, 4));
    EXPECT_THAT(grid.TilesBetween(145, 900), FieldsAre(2, 5));

    // One column is wider than the window, and -75 / 2 rounds towards zero.
    EXPECT_THAT((TileLayout{.width = 100, .tileCount = 2}.PositionOf(1)), FieldsAre(-37, 145));
}

TEST(BrowserLayout, ALongBreadcrumbKeepsItsInnermostFolders) {
    // Of 425 - 80 pixels, 120 + 50 + 90 and three arrows leave exactly the reserve of 40.
    const BreadcrumbLayout fits(80, std::array{120, 50, 90});
    EXPECT_EQ(fits.skipped, 0u);
    EXPECT_THAT(fits.positions, ElementsAre(KRPoint{105, 50}, KRPoint{240, 50}, KRPoint{305, 50}));

    const BreadcrumbLayout cut(80, std::array{21, 120, 51, 90});
    // Without the 21, 120 + 51 + 90 and three arrows of 15 still take 306 pixels of 305.
    EXPECT_EQ(cut.skipped, 2u);
    EXPECT_THAT(cut.positions, ElementsAre(KRPoint{130, 50}, KRPoint{196, 50}));
}

}  // namespace
