/*
 * Computes positions for tiles and breadcrumb buttons from plain sizes, without touching a window.
 */
#include "editor/browser/browser_layout.h"

namespace {

constexpr int kBreadcrumbWidth = 425;
constexpr int kBreadcrumbReserve = 40;
constexpr int kArrowRoom = 15;
constexpr int kEllipsisRoom = 25;

}  // namespace

KRPoint TileLayout::PositionOf(int index) const {
    const int columns = Columns();
    const int column = index % columns;
    // Each gap takes its share of what is left, so rounding is spread out. Width 600 gives 3
    // columns and 75 spare: gaps of 18, 19 and 19 put the columns at 18, 212 and 406.
    int spare = width - columns * kTileSize.width;
    int x = column * kTileSize.width;
    for (int k = 0; k <= column; ++k) {
        const int gap = spare / (columns - k + 1);
        spare -= gap;
        x += gap;
    }
    return {x, kTopMargin + index / columns * kTileSize.height};
}

TileLayout::Range TileLayout::TilesBetween(int top, int bottom) const {
    const auto firstOfRowAt = [this](int y) {
        return std::min(std::max(y - kTopMargin, 0) / kTileSize.height * Columns(), tileCount);
    };
    // Rounding up includes a row that is cut off at the bottom. With 3 columns, [0, 200) gives the
    // tiles 0 to 5, or fewer if there are fewer.
    return {firstOfRowAt(top), firstOfRowAt(bottom + kTileSize.height - 1)};
}

BreadcrumbLayout::BreadcrumbLayout(int rootWidth, std::span<const int> folderWidths)
    : skipped(folderWidths.size()) {
    // Goes from the innermost folder outwards, so the outer ones are dropped first. With a root of
    // 60 and two folders of 150, the room falls from 365 to 200 to 35, which is below the reserve,
    // and the outer folder is skipped.
    for (int room = kBreadcrumbWidth - rootWidth; skipped > 0; --skipped) {
        room -= folderWidths[skipped - 1] + kArrowRoom;
        if (room < kBreadcrumbReserve) break;
    }

    KRPoint next = kRootPosition + KRPoint{rootWidth + kArrowRoom + (skipped > 0 ? kEllipsisRoom : 0), 0};
    for (const int width : folderWidths.subspan(skipped)) {
        positions.push_back(next);
        next.x += width + kArrowRoom;
    }
}
