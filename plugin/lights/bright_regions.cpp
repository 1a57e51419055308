/*
 * Scans the map row by row and, from a lit cell, grows a box to the right, down and to the left
 * for as long as the next strip is lit enough. A box that is larger than a speck is summed up and
 * wiped in the same pass, so the scan does not meet its cells again. The map itself is thus the
 * only record of what has been taken.
 */
#include "plugin/lights/bright_regions.h"

#include <utility>

namespace {

constexpr int32_t kLargestSpeck = 2;
constexpr int64_t kLeastLitPercent = 2;

// Whether a region grows by this strip of cells.
bool IsLitEnough(BrightnessMap map, PixelBox strip) {
    // The top edge needs no test, because boxes do not grow upwards.
    if (strip.x0 < 0 || strip.x1 > map.columns || strip.y1 > map.rows) return false;
    int64_t lit = 0;
    for (int32_t y = strip.y0; y < strip.y1; ++y) {
        for (int32_t x = strip.x0; x < strip.x1; ++x) lit += map.At(x, y) != 0;
    }
    // Multiplied out to stay in whole numbers: a strip of 50 cells needs 1 lit cell, one of 51
    // needs 2.
    return lit * 100 >= kLeastLitPercent * strip.Width() * strip.Height();
}

// Never upwards: the scan has been there.
PixelBox Grow(BrightnessMap map, PixelBox box) {
    const auto takes = [&](PixelBox strip) {
        const bool lit = IsLitEnough(map, strip);
        if (lit) box.Include(strip);
        return lit;
    };
    for (bool grew = true; grew;) {
        grew = takes({box.x1, box.y0, box.x1 + 1, box.y1});
        grew |= takes({box.x0, box.y1, box.x1, box.y1 + 1});
        grew |= takes({box.x0 - 1, box.y0, box.x0, box.y1});
    }
    return box;
}

BrightRegion Take(BrightnessMap map, PixelBox box) {
    BrightRegion region = {box};
    for (int32_t y = box.y0; y < box.y1; ++y) {
        for (int32_t x = box.x0; x < box.x1; ++x) {
            const uint8_t value = std::exchange(map.At(x, y), 0);
            region.litCells += value != 0;
            region.brightnessSum += value / 255.0;
        }
    }
    return region;
}

}  // namespace

std::vector<BrightRegion> TakeBrightRegions(BrightnessMap map) {
    std::vector<BrightRegion> regions;
    for (int32_t y = 0; y < map.rows; ++y) {
        for (int32_t x = 0; x < map.columns; ++x) {
            if (map.At(x, y) == 0) continue;
            const PixelBox box = Grow(map, {x, y, x + 1, y + 1});
            // One long side is enough: 3 x 1 is taken, 2 x 2 is not. A speck stays in the map, so
            // its other cells are tried in their turn.
            if (box.Width() > kLargestSpeck || box.Height() > kLargestSpeck)
                regions.push_back(Take(map, box));
        }
    }
    return regions;
}
