/*
 * Converts a field's float to text and back and works out what a drag adds to it. Dragged passes
 * its sum through Confine, so its result is already in range. ParseNumber knows no field and
 * applies no range, so its result still needs Confine.
 */
#include "editor/controls/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr float kFullTurn = 360;

std::string Fixed(float value, int decimals) {
    // Holds 46 characters; the longest text, the lowest float with two decimals, takes a sign, 39
    // digits, a point and 2 digits, 43 in all.
    char text[std::numeric_limits<float>::max_exponent10 + 8];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, decimals).ptr};
}

float StepPerPixel(const NumberFormat& format) {
    if (format.display == SliderDisplay::Whole) return 0.2f;
    const bool smallRange = format.minimum < format.maximum && format.maximum < 100;
    return smallRange ? 0.05f : 0.5f;
}

float WrapAngle(float degrees) {
    // fmod keeps the sign: -390 leaves -30, which the next line turns into 330.
    degrees = std::fmod(degrees, kFullTurn);
    if (degrees < 0) degrees += kFullTurn;
    // A tiny negative angle rounds up to the full turn, and a negative full turn leaves -0.
    return degrees == kFullTurn || degrees == 0 ? 0 : degrees;
}

}  // namespace

std::string NumberFormat::Digits(float value) const {
    // Truncating -0.4 would give -0 and show a minus sign, hence the plain 0.
    if (display == SliderDisplay::Whole) return Fixed(std::abs(value) < 1 ? 0 : std::trunc(value), 0);
    return Fixed(value, display == SliderDisplay::TwoDecimals ? 2 : 1);
}

float NumberFormat::Confine(float value) const {
    value = FlareParameter{.minimum = minimum, .maximum = maximum}.Clamp(value);
    return display == SliderDisplay::WrappedAngle ? WrapAngle(value) : value;
}

float NumberFormat::Dragged(float value, int dx, int dy) const {
    const float step = StepPerPixel(*this);
    // Screen y grows downwards, so dy is subtracted.
    return Confine(value + static_cast<float>(dx) * step - static_cast<float>(dy) * step);
}

std::optional<float> ParseNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    // from_chars takes a minus but no plus; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    std::string digits(text);
    std::ranges::replace(digits, ',', '.');

    double number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const bool fits = std::abs(number) <= std::numeric_limits<float>::max();
    if (result.ec != std::errc() || !fits) return {};
    return static_cast<float>(number);
}
