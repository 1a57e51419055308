// The renderer's geometry. Positions are normalised, (0, 0) to (1, 1) over the frame; angles are radians.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

// Towards zero. Beyond a billion, far from any pixel or count, the result saturates; NaN gives 0.
constexpr int32_t Truncate(float value) {
    constexpr float kLimit = 1 << 30;
    return value == value ? static_cast<int32_t>(std::clamp(value, -kLimit, kLimit)) : 0;
}

// Arithmetic works on each axis alone, and a single number stands for both.
struct Vec2 {
    float x = 0, y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator+(Vec2 a, float b) { return {a.x + b, a.y + b}; }
    friend constexpr Vec2 operator-(Vec2 a, float b) { return {a.x - b, a.y - b}; }
    friend constexpr Vec2 operator*(Vec2 a, float b) { return {a.x * b, a.y * b}; }
    friend constexpr Vec2 operator*(float a, Vec2 b) { return b * a; }
    friend constexpr Vec2 operator/(Vec2 a, float b) { return {a.x / b, a.y / b}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    constexpr Vec2& operator*=(Vec2 b) { return *this = *this * b; }
    constexpr Vec2& operator*=(float b) { return *this = *this * b; }
};

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// A square as a fan, and as two triangles.
constexpr std::array<Vec2, 4> kQuadCorners = {{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
constexpr std::array<Vec2, 6> kTriangleCorners = {{{1, 1}, {-1, 1}, {1, -1}, {1, -1}, {-1, 1}, {-1, -1}}};

// A turn from +x towards +y: `Rotation(angle)(point)`.
struct Rotation {
    float cos, sin;

    explicit Rotation(float angle) : cos(std::cos(angle)), sin(std::sin(angle)) {}
    Vec2 operator()(Vec2 v) const { return {v.x * cos - v.y * sin, v.x * sin + v.y * cos}; }
};

// Whole pixels; x1 and y1 lie outside.
struct PixelBox {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    constexpr bool Empty() const { return x0 >= x1 || y0 >= y1; }
    constexpr int32_t Width() const { return x1 - x0; }
    constexpr int32_t Height() const { return y1 - y0; }

    // Grows to hold `other` too.
    constexpr void Include(const PixelBox& other) {
        if (other.Empty()) return;
        *this = Empty() ? other
                        : PixelBox{std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
                                   std::max(y1, other.y1)};
    }
};
