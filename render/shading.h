// What the lens objects' shading has in common, as both paths take it.
#pragma once

#include <cstdint>

#include "render/color.h"
#include "render/geometry.h"

// The programs know these by number.
enum class SpectrumColor : int32_t { Plain, Spectrum, Gradient };

// How an object is coloured along its spectrum position, which each family lays out in its own way.
struct Palette {
    SpectrumColor spectrumColor = SpectrumColor::Plain;
    bool spectrumInvert = false;
    float spectrumLoops = 0;
    float spectrumOffset = 0;  // in loops
    Rgb color;
    Rgb color2;  // the gradient's other end
};

// Circular completion: directions within `reach` of the object's +y axis show in full, the others fade.
struct Completion {
    float reach = kPi;
    float softness = 1;
    float offset = 0;  // added to a direction before it is measured

    bool IsPartial() const { return reach < kPi; }
    // How much is lost for each radian beyond the reach.
    float FadeRate() const { return 1 / ((2 * kPi - reach) * softness); }
    // Adds the offset to a direction given as a vector.
    Rotation Turn() const { return Rotation(-offset); }
};

// A band of extra brightness inside the edge of a disc or polygon, whose centre lies at depth 1.
struct Outline {
    float thickness = 0;
    float feathering = 0;
    float intensity = 0;  // negative darkens

    bool Shows() const { return thickness > 0 && intensity != 0; }
};
