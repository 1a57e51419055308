// How a numeric field shows, steps and reads its number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "flare/parameter.h"

struct NumberFormat {
    float minimum = 0;  // an empty range means unbounded
    float maximum = 0;
    SliderDisplay display = SliderDisplay::OneDecimal;

    static NumberFormat Of(const FlareParameter& parameter) {
        return {parameter.minimum, parameter.maximum, parameter.display};
    }

    // Always with a decimal point, whatever locale the host has set.
    std::string Digits(float value) const;
    const char* Unit() const { return display == SliderDisplay::Percent ? "%" : ""; }

    // Into the range, and an angle that wraps into [0, 360).
    float Confine(float value) const;

    // The value after the pointer has moved by these pixels; right and up increase it.
    float Dragged(float value, int dx, int dy) const;
};

// The number at the start of `text`, with a decimal point or comma. Nothing unless it is a finite float.
std::optional<float> ParseNumber(std::string_view text);
