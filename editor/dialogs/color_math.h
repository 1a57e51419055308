// The colour dialog's three views of a colour: channels, hue and shade, and six hexadecimal digits.
#pragma once

#include <string>

#include "flare/parameter.h"

// Each from 0 to 1.
struct UnitRgb {
    float red, green, blue;
};

struct Hsv {
    float hue;         // degrees, 0 to 360
    float saturation;  // 0 to 1
    float value;       // 0 to 1
};

// A grey has hue 0.
Hsv RgbToHsv(UnitRgb color);
UnitRgb HsvToRgb(Hsv color);

UnitRgb ToUnitRgb(ColorValue color);
// Truncates.
ColorValue ToColorValue(UnitRgb color);

// "RRGGBB".
std::string FormatHexColor(ColorValue color);
// Reads the leading digits as a number, so "12" is 000012. A text without digits, and a number that
// names no colour ("-1"), are black.
ColorValue ParseHexColor(const std::string& text);
