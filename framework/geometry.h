// The framework's value types. Lengths are in 96-DPI units, which the system scales to the screen.
#pragma once

#include <cstdint>

struct KRPoint {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const KRPoint&) const = default;
    constexpr KRPoint operator+(KRPoint other) const { return {x + other.x, y + other.y}; }
    constexpr KRPoint operator-(KRPoint other) const { return {x - other.x, y - other.y}; }
};

struct KRSize {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const KRSize&) const = default;
};

struct KRRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    static constexpr KRRect At(KRPoint position, KRSize size) {
        return {position.x, position.y, size.width, size.height};
    }

    bool operator==(const KRRect&) const = default;
    constexpr KRPoint Position() const { return {x, y}; }
    constexpr KRSize Size() const { return {width, height}; }
    constexpr int32_t Right() const { return x + width; }
    constexpr int32_t Bottom() const { return y + height; }

    // All four edges count as inside.
    constexpr bool Contains(KRPoint point) const {
        return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Bottom();
    }
};

// Written either as 0xAARRGGBB or as {r, g, b}.
struct KRColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;  // opacity

    constexpr KRColor() = default;
    constexpr KRColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t opacity = 255)
        : r(red), g(green), b(blue), a(opacity) {}
    constexpr KRColor(uint32_t argb) : KRColor(argb >> 16, argb >> 8, argb, argb >> 24) {}

    bool operator==(const KRColor&) const = default;
    constexpr uint32_t Argb() const { return uint32_t{a} << 24 | r << 16 | g << 8 | b; }
};
