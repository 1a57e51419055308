// Finding the bright regions in a map of brightness.
#pragma once

#include <cstdint>
#include <vector>

#include "render/geometry.h"

// A byte a cell, row after row; 0 is dark.
struct BrightnessMap {
    uint8_t* cells;
    int32_t columns;
    int32_t rows;

    uint8_t& At(int32_t column, int32_t row) const {
        return cells[static_cast<size_t>(row) * columns + column];
    }
};

struct BrightRegion {
    PixelBox box;
    int32_t litCells = 0;
    double brightnessSum = 0;  // 1 for each cell that is fully lit
};

// In the order of their first cells. Each is wiped from the map; specks of at most 2 x 2 cells are not found.
std::vector<BrightRegion> TakeBrightRegions(BrightnessMap map);
