// The toolkit's value types. Distances are 96-DPI logical units unless they are said to be pixels.
#pragma once

#include <cmath>
#include <cstdint>

namespace krsdk::ui {

struct point {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const point&) const = default;
};

struct extent {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const extent&) const = default;
};

struct rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    constexpr int32_t right() const { return x + width; }
    constexpr int32_t bottom() const { return y + height; }
    constexpr point position() const { return {x, y}; }
    constexpr extent size() const { return {width, height}; }

    // Without the right and bottom edges.
    constexpr bool holds(point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // With all four edges.
    constexpr bool reaches(point p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    constexpr bool intersects(const rect& other) const {
        return width > 0 && height > 0 && x < other.right() && other.x < right() && y < other.bottom() &&
               other.y < bottom();
    }

    bool operator==(const rect&) const = default;
};

constexpr rect rect_at(point position, extent size) {
    return {position.x, position.y, size.width, size.height};
}

// Components run from 0 to 1.
struct color {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    constexpr color with_alpha(float value) const { return {red, green, blue, value}; }

    bool operator==(const color&) const = default;
};

inline int32_t nearest(float value) {
    return static_cast<int32_t>(std::lround(value));
}

}  // namespace krsdk::ui
