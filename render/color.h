// Colours, one or four at a time, and the pixels of a float frame. White is 1.
#pragma once

#include <cstdint>
#include <type_traits>

#include "render/float4.h"

// Arithmetic works on each channel alone.
template <typename Channel>
struct BasicRgb {
    Channel r{}, g{}, b{};

    // One colour stands for four.
    operator BasicRgb<Float4>() const
        requires std::is_same_v<Channel, float>
    {
        return {r, g, b};
    }

    // The colour with `function` applied to each channel.
    template <typename Function>
    BasicRgb Map(Function function) const {
        return {function(r), function(g), function(b)};
    }

    friend BasicRgb operator+(BasicRgb x, BasicRgb y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }
    friend BasicRgb operator-(BasicRgb x, BasicRgb y) { return {x.r - y.r, x.g - y.g, x.b - y.b}; }
    friend BasicRgb operator*(BasicRgb x, BasicRgb y) { return {x.r * y.r, x.g * y.g, x.b * y.b}; }
    friend BasicRgb operator+(BasicRgb x, Channel y) { return {x.r + y, x.g + y, x.b + y}; }
    friend BasicRgb operator*(BasicRgb x, Channel y) { return {x.r * y, x.g * y, x.b * y}; }
    friend BasicRgb operator/(BasicRgb x, Channel y) { return {x.r / y, x.g / y, x.b / y}; }
};

using Rgb = BasicRgb<float>;
using Rgb4 = BasicRgb<Float4>;

// From anything with the bytes red, green and blue: a host pixel, or a colour parameter.
template <typename Bytes>
Rgb RgbFromBytes(const Bytes& color) {
    return {color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f};
}

// Works for numbers, points and colours.
template <typename Value, typename Amount>
Value Mix(Value from, Value to, Amount amount) {
    return from * (1 - amount) + to * amount;
}

// A pixel of a float frame: R, G, B, and a fourth lane that carries no meaning.
using FramePixel = Float4;

// Hue in degrees.
struct Hsl {
    float hue, lightness, saturation;
};

// Below this difference between channels a colour is grey.
constexpr float kLeastChroma = 0.00001f;

// Saturation has a pole at lightness 1. Near it, the brightest channel counts as this much brighter.
constexpr float kNearWhiteRaise = 0.002f;

template <typename Lightness>
auto IsNearWhite(Lightness lightness) {
    return (lightness >= 0.999f) & (lightness <= 1.001f);
}

Hsl RgbToHsl(Rgb color);
Rgb HslToRgb(Hsl color);
