/*
 * Converts a colour to hue, lightness and saturation and back. Both directions switch formula at
 * lightness 0.5 and have to do so together, or a round trip changes the colour.
 */
#include "render/color.h"

#include <algorithm>
#include <cmath>

Hsl RgbToHsl(Rgb color) {
    const auto [r, g, b] = color;
    const auto [darkest, brightest] = std::minmax({r, g, b});
    const float raised = IsNearWhite((darkest + brightest) / 2) ? brightest + kNearWhiteRaise : brightest;
    const float lightness = (darkest + raised) / 2;
    const float chroma = raised - darkest;
    if (chroma < kLeastChroma) return {0, lightness, 0};

    const float fullChroma = lightness > 0.5f ? 2 - raised - darkest : raised + darkest;
    // Negative where lightness is above 1, and HslToRgb relies on that sign. Only the size is held
    // away from zero.
    const float divisor = std::copysign(std::max(std::abs(fullChroma), kLeastChroma), fullChroma);
    const float sector = brightest == r   ? (g - b) / chroma
                         : brightest == g ? 2 + (b - r) / chroma
                                          : 4 + (r - g) / chroma;
    return {60 * (sector < 0 ? sector + 6 : sector), lightness, chroma / divisor};
}

Rgb HslToRgb(Hsl color) {
    const float l = color.lightness, s = color.saturation;
    const float high = l > 0.5f ? l + s - l * s : l * (1 + s);
    const float low = 2 * l - high;
    const auto channel = [&](float hue) {
        hue += hue > 360 ? -360 : hue < 0 ? 360 : 0;
        // Hue 30 asks for red at 150, which is high; green at 30, halfway; and blue at 270, low.
        return low + (high - low) * std::clamp(std::min(hue, 240 - hue) / 60, 0.0f, 1.0f);
    };
    return {channel(color.hue + 120), channel(color.hue), channel(color.hue - 120)};
}
