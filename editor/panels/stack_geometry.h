// Where the stack's rows lie, and how they get there. Heights count from the top of the first row.
#pragma once

#include <algorithm>
#include <cstdlib>

constexpr int kStackRowHeight = 50;

// The gap between rows that is nearest to `y`: 0 above the first row, `rowCount` below the last.
inline int NearestGap(int y, int rowCount) {
    return std::clamp((y + kStackRowHeight / 2) / kStackRowHeight, 0, rowCount);
}

// A row that is far from its place first jumps to one row's height from it.
inline int SlideTowards(int y, int target, int step) {
    const int distance = std::max(std::min(std::abs(y - target), kStackRowHeight) - step, 0);
    return y < target ? target - distance : target + distance;
}
