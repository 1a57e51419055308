/*
 * Converts colours between bytes, channels from 0 to 1, hue with saturation and value, and
 * hexadecimal text. Bytes pass through ToUnitRgb on the way to RgbToHsv, and come back from
 * HsvToRgb through ToColorValue. Hue is in degrees, and both 0 and 360 mean red.
 */
#include "editor/dialogs/color_math.h"

#include <algorithm>
#include <cstdlib>

#include "framework/system/text.h"

namespace {

constexpr float kNegligible = 0.00001f;
constexpr float kDegreesPerSector = 60;

float HueOf(UnitRgb color, float largest, float spread) {
    const auto [r, g, b] = color;
    // Red's offset is 360 rather than 0 to keep the result positive: magenta gives -60 + 360 =
    // 300. Yellow gives 420, which is brought down to 60, while pure red stays at 360.
    const float hue = largest == r   ? (g - b) * kDegreesPerSector / spread + 360
                      : largest == g ? (b - r) * kDegreesPerSector / spread + 120
                                     : (r - g) * kDegreesPerSector / spread + 240;
    return hue > 360 ? hue - 360 : hue;
}

}  // namespace

Hsv RgbToHsv(UnitRgb color) {
    const auto [smallest, largest] = std::minmax({color.red, color.green, color.blue});
    const float spread = largest - smallest;
    // A grey would divide by a spread of zero, and black by a largest channel of zero; both get 0
    // instead.
    return {.hue = spread >= kNegligible ? HueOf(color, largest, spread) : 0,
            .saturation = largest >= kNegligible ? spread / largest : 0,
            .value = largest};
}

UnitRgb HsvToRgb(Hsv color) {
    const auto [hue, s, v] = color;
    const float position = hue / kDegreesPerSector;
    // Hue 90 is position 1.5, so sector 1 and f 0.5, which at full s and v gives {0.5, 1, 0}. Hue
    // 360 is sector 6, which the remainder takes back to 0.
    const int sector = static_cast<int>(position);
    const float f = position - static_cast<float>(sector);
    const float p = (1 - s) * v;
    const float q = (1 - s * f) * v;
    const float t = (1 - (1 - f) * s) * v;
    switch (sector % 6) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

UnitRgb ToUnitRgb(ColorValue color) {
    return {color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f};
}

ColorValue ToColorValue(UnitRgb color) {
    // Cuts off rather than rounds: 0.5 becomes 127. Channels must lie within 0 to 1 to fit a byte.
    const auto toByte = [](float channel) { return static_cast<uint8_t>(channel * 255); };
    return {toByte(color.red), toByte(color.green), toByte(color.blue)};
}

std::string FormatHexColor(ColorValue color) {
    return FormatText("%02X%02X%02X", color.red, color.green, color.blue);
}

ColorValue ParseHexColor(const std::string& text) {
    constexpr long long kWhite = 0xFFFFFF;
    // Reading stops at the first character that is no digit, so "12G" is 0x12 and an empty text is
    // black.
    long long number = std::strtoll(text.c_str(), nullptr, 16);
    if (number < 0 || number > kWhite) number = 0;
    return {static_cast<uint8_t>(number >> 16), static_cast<uint8_t>(number >> 8),
            static_cast<uint8_t>(number)};
}
