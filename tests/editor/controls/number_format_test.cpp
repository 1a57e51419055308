/*
 * Checks how a slider's number is shown, dragged and read back from typed text. The cases are
 * tables of inputs and results, and the range and display in a NumberFormat decide both the text
 * and the drag step.
 */
#include "editor/controls/number_format.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <clocale>

namespace {

using enum SliderDisplay;

// Whole cuts towards zero and drops the sign of a zero, so -0.4 gives "0". 0x1p40f does not fit a
// 32-bit integer, and Angle leaves 400 unwrapped.
TEST(NumberFormat, ShowsAnyValueInItsDisplay) {
    const struct {
        SliderDisplay display;
        float value;
        const char* text;
    } cases[] = {
        {OneDecimal, 12.26f, "12.3"}, {TwoDecimals, 1.5f, "1.50"},
        {Percent, 125, "125.0%"},     {Angle, 400, "400.0"},
        {Whole, 2.8f, "2"},           {Whole, -2.8f, "-2"},
        {Whole, -0.4f, "0"},          {Whole, 0x1p40f, "1099511627776"},
        {Whole, INFINITY, "inf"},     {TwoDecimals, -FLT_MAX, "-340282346638528859811704183484516925440.00"},
    };
    for (const auto& [display, value, text] : cases) {
        const NumberFormat format = {.display = display};
        EXPECT_EQ(format.Digits(value) + format.Unit(), text);
    }
}

TEST(NumberFormat, ADragStepsByRangeAndStaysInIt) {
    const struct {
        NumberFormat format;
        float value;
        int dx, dy;
        float dragged;
    } cases[] = {
        {{1, 50, Whole}, 1, 5, 0, 2},
        {{0, 20, TwoDecimals}, 1, 10, 0, 1.5f},
        {{0, 100, Percent}, 10, 10, 0, 15},
        {{0, 0, OneDecimal}, 0, -10, 0, -5},
        {{0, 0, OneDecimal}, 0, 3, -3, 3},
        {{0, 0, OneDecimal}, 7, 3, 3, 7},
        {{0, 100, Percent}, 99, 10, 0, 100},
        {{0, 100, Percent}, 1, 0, 10, 0},
        {{0, 0, WrappedAngle}, 0, -1, 0, 359.5f},
        {{0, 0, WrappedAngle}, 719, 2, 0, 0},
        {{0, 0, WrappedAngle}, -1e-9f, 0, 0, 0},
        {{0, 0, Angle}, 0, -1, 0, -0.5f},
    };
    for (const auto& [format, value, dx, dy, dragged] : cases)
        EXPECT_FLOAT_EQ(format.Dragged(value, dx, dy), dragged) << value << " by " << dx << ", " << dy;
}

// The German locale writes a decimal comma, yet the output keeps the point and the input takes
// either. Text after the number is ignored. "1e39" is finite as a double but too large for a
// float, so it is refused.
TEST(NumberFormat, ReadsFiniteFloatsOnlyWhateverTheLocale) {
    ASSERT_TRUE(std::setlocale(LC_ALL, "German"));
    EXPECT_EQ(NumberFormat().Digits(1.5f), "1.5");
    const std::pair<const char*, float> numbers[] = {{"1.5", 1.5f},  {"1,5", 1.5f}, {" +12%", 12},
                                                     {"-.5", -0.5f}, {"2e3", 2000}, {"7 up", 7}};
    for (const auto& [text, number] : numbers) EXPECT_EQ(ParseNumber(text), number) << text;
    for (const char* text : {"", " ", "abc", "-", "+-1", "nan", "inf", "-Infinity", "1e39", "1e999"})
        EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
}

}  // namespace
