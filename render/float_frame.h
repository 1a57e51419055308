// A frame of float pixels, and passes over it that work on four pixels at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "render/color.h"
#include "render/geometry.h"

struct FloatFrame {
    FramePixel* pixels;
    int32_t width;
    PixelBox& lit;  // all else is black; a pass that lights more pixels includes them first

    FramePixel* Row(int y) const { return pixels + static_cast<size_t>(y) * width; }
    // Only for rows of the lit box.
    std::span<FramePixel> LitPart(int y) const { return {Row(y) + lit.x0, Row(y) + lit.x1}; }
};

inline Rgb4 LoadColors(const FramePixel* pixels) {
    Float4 r = pixels[0], g = pixels[1], b = pixels[2], unused = pixels[3];
    Transpose(r, g, b, unused);
    return {r, g, b};
}

inline void StoreColors(FramePixel* pixels, Rgb4 colors) {
    Float4 unused = 0;
    Transpose(colors.r, colors.g, colors.b, unused);
    pixels[0] = colors.r, pixels[1] = colors.g, pixels[2] = colors.b, pixels[3] = unused;
}

inline Float4 Brightest(const Rgb4& colors) {
    return Max(colors.r, Max(colors.g, colors.b));
}

inline Float4 Darkest(const Rgb4& colors) {
    return Min(colors.r, Min(colors.g, colors.b));
}

// Replaces the pixels' colours by what `change` makes of them.
template <typename Change>
[[gnu::flatten]] void ChangeColors(std::span<FramePixel> pixels, Change change) {
    const size_t whole = pixels.size() & ~size_t{3};
    for (size_t i = 0; i < whole; i += 4) StoreColors(&pixels[i], change(LoadColors(&pixels[i])));

    const std::span<FramePixel> rest = pixels.subspan(whole);
    FramePixel padded[4] = {};
    std::ranges::copy(rest, padded);
    StoreColors(padded, change(LoadColors(padded)));
    std::copy_n(padded, rest.size(), rest.begin());
}
