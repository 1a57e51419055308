/*
 * Checks the conversions between RGB and HSV and between colours and hexadecimal text, mostly as
 * round trips.
 */
#include "editor/dialogs/color_math.h"

#include <gmock/gmock.h>

namespace {

// Pure red has hue 360, not 0, and greys have hue and saturation 0. For {0.5, 1, 0.625} the hue is
// 120 + 60 * 0.125 / 0.5 = 135.
TEST(ColorMath, KnownColoursConvertBothWays) {
    const struct {
        UnitRgb rgb;
        Hsv hsv;
    } colors[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
        {{1, 0, 0}, {360, 1, 1}},         {{1, 0.25f, 0}, {15, 1, 1}},
        {{0.6f, 0.8f, 0}, {75, 1, 0.8f}}, {{0.5f, 1, 0.625f}, {135, 0.5f, 1}},
        {{0, 0.75f, 1}, {195, 1, 1}},     {{0.25f, 0.2f, 0.4f}, {255, 0.5f, 0.4f}},
        {{1, 0, 0.75f}, {315, 1, 1}},
    };
    for (const auto& [rgb, hsv] : colors) {
        const auto is = [](float expected) { return testing::FloatNear(expected, 1e-3f); };
        EXPECT_THAT(RgbToHsv(rgb), testing::FieldsAre(is(hsv.hue), is(hsv.saturation), is(hsv.value)));
        EXPECT_THAT(HsvToRgb(hsv), testing::FieldsAre(is(rgb.red), is(rgb.green), is(rgb.blue)));
    }
}

TEST(ColorMath, HalfTypedHexadecimalIsStillAColour) {
    // Pins red to the leading digits, since the round trips below would also pass if both
    // functions swapped the channels alike.
    EXPECT_EQ(ParseHexColor("ff8001").red, 255);
    // Short input fills from the right, and reading stops at the first character that is no digit.
    const std::pair<const char*, const char*> cases[] = {
        {"ff8001", "FF8001"}, {"12", "000012"},  {"A.B", "00000A"},     {"", "000000"},      {"#?", "000000"},
        {"-1", "000000"},     {"-FF", "000000"}, {"1000000", "000000"}, {"FFFFFF", "FFFFFF"}};
    for (const auto& [typed, color] : cases) EXPECT_EQ(FormatHexColor(ParseHexColor(typed)), color) << typed;
}

}  // namespace
