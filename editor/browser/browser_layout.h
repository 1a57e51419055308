// Where the browser's tiles and breadcrumb buttons go.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "framework/geometry.h"

constexpr KRSize kTileSize = {175, 125};

struct TileLayout {
    static constexpr int kTopMargin = 20;
    static constexpr int kColumnPitch = 185;  // the least room that a column needs

    int width;
    int tileCount;

    int Columns() const { return std::max(1, width / kColumnPitch); }
    int Height() const { return kTopMargin + (tileCount + Columns() - 1) / Columns() * kTileSize.height; }

    // The spare width is spread evenly before, between and after the columns.
    KRPoint PositionOf(int index) const;

    struct Range {
        int first, end;
    };
    // The tiles of the rows that reach into [top, bottom).
    Range TilesBetween(int top, int bottom) const;
};

struct BreadcrumbLayout {
    static constexpr KRPoint kRootPosition = {10, 50};

    // `folderWidths` are those of the buttons after the root's, the innermost folder's last.
    BreadcrumbLayout(int rootWidth, std::span<const int> folderWidths);

    size_t skipped = 0;              // outer folders that had no room; an ellipsis stands for them
    std::vector<KRPoint> positions;  // of the others
};
