// Every caption and choice list of the flare's and the effect's parameters, in one table, so that both
// use the same text for the same thing. Choices are separated by "|".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// clang-format off
inline constexpr std::array<const char*, 227> UiStrings = {
    /*   0 */ "", "GPU", "Use GPU", "Position XY", "Brightness",
    /*   5 */ "Scale", "Color", "Objects", "Glow", "Streak",
    /*  10 */ "Iris", "Multi Iris", "Shimmer", "Ring", "Glint",
    /*  15 */ "Hoop", "Lens Orbs", "Options", "Distance", "Offset",
    /*  20 */ "Rotation", "Translation", "Free|Horizontal|Vertical|None|Custom", "Center Position",
              "Rotation Offset",
    /*  25 */ "Positioning Mode", "Source Type", "2D|3D|Track Lights|Mask|Luminance", "Track Light Options",
              "Select Lights",
    /*  30 */ "On|Off|All", "Name Starts With", "Anything|A|B|C|D|E|F|G|H|I|Light", "Use Light Intensity",
              "Use Light Color",
    /*  35 */ "Use Scale From Intensity", "Light Color Mix", "Foreground Layers", "Layer", "Sample Method",
    /*  40 */ "Alpha|Alpha Invert|Luma|Luma Invert", "Light Radius", "Color Source", "Global|Custom",
              "Global|Custom|Spectrum|Gradient",
    /*  45 */ "Aspect Ratio", "Blend Mode", "Add|Screen", "Render Mode",
              "On Black|On Transparent|Over Original",
    /*  50 */ "Ignore 3D Perspective", "Shape Type", "Polygon|Circle|Texture", "Polygon Sides", "Spread",
    /*  55 */ "Smoothness", "Random Seed", "Number of Objects", "Scale Random", "Brightness Random",
    /*  60 */ "Texture Image", "Custom Layer", "Time Sampling", "Still Frame|Current Time",
              "Ignore Global Rotation",
    /*  65 */ "Custom Layers", "Source Layer", "Common Settings", "Colorize", "Iris Controls",
    /*  70 */ "Multi Iris Controls", "Object Shape", "Advanced Settings", "Custom Translation",
              "Smoothness Random",
    /*  75 */ "Ignore Global Brightness", "Ignore Global Scale", "Far Scale Offset", "Disable 3D Perspective",
              "Global Seed",
    /*  80 */ "Glow Controls", "Gamma", "Streak Controls", "Symmetry", "Fan Ends",
    /*  85 */ "Replicator Copies", "Replicator Angle", "Scale Random", "Shimmer Controls", "Glint Controls",
    /*  90 */ "Color Random", "Mask Options", "Mask", "Mask Position", "Matte Box Controls",
    /*  95 */ "Shape", "None|Box|Ellipse", "Start Range", "Fade Amount", "Start Range Offset",
    /* 100 */ "Exclude From Matte Box", "Luminance Options", "Track Brightness", "Track Scale", "Auto Rotate",
    /* 105 */ "None|To Light|To Center", "Flicker", "Amount", "Speed", "Randomize Multiple Flares",
    /* 110 */ "Polygon Roundness", "Blade Notching", "Chromatic Aberration", "Randomize Lights",
              "Outline Thickness",
    /* 115 */ "Outline Feathering", "Outline Intensity", "Rotation Random", "Offset Random",
              "Circular Completion",
    /* 120 */ "Completion Feathering", "Completion Rotation", "Complexity", "Detail", "Saturation",
    /* 125 */ "Aberration Type", "None|Purple Fringe|Red/Blue Shift", "Ring Controls", "Thickness",
              "Inside Feathering",
    /* 130 */ "Outside Feathering", "Auto Rotate Completion", "None|Object Rotation|To Light|To Center",
              "Spread Random", "Completion",
    /* 135 */ "Lens Orbs Controls", "Illumination Radius", "Preview BG Layer", "Render Once",
              "Spacing Random",
    /* 140 */ "Contrast", "Color Correction", "Length", "Core Intensity", "Fan Feathering",
    /* 145 */ "Dynamic Triggering", "Trigger Type", "From Border|From Center|From Light", "Expansion",
              "Outer Falloff Range",
    /* 150 */ "Falloff Type", "Linear|Smooth|Exponential", "Brightness Offset", "Scale Offset",
              "Border Width",
    /* 155 */ "Completion Offset", "Preview Trigger", "Inner Falloff Range", "Trigger Mode",
              "Object Position|Light Position",
    /* 160 */ "Offset Trigger Location", "Color Shift", "Range", "Intensity", "Stretch",
    /* 165 */ "Outline Intensity Offset", "Shape Orientation", "1-Way Brightness", "1-Way Scale",
              "1-Way Color",
    /* 170 */ "Type", "Smooth|Sharp", "Hoop Controls", "Gradient Loops", "Convex Roundness",
    /* 175 */ "Sparkle", "Sparkle Controls", "Length Random", "Spread Random", "Spread Offset",
    /* 180 */ "Gradient Offset", "Reverse Gradient", "Invert Trigger", "Lens Texture", "Falloff",
    /* 185 */ "Color 1", "Color 2", "Position Z", "Center", "Continuous",
    /* 190 */ "Line Thickness", "3D Options", "Enable Trigger", "Animation Controls", "Animation Evolution",
    /* 195 */ "Enable", "Spike Ball", "Spike Ball Controls", "Caustic", "Thickness Random",
    /* 200 */ "Threshold", "Sampling", "Full|Half|Quarter", "Orientation Random", "Caustic Controls",
    /* 205 */ "Core Brightness", "Core Scale", "Core Roundness", "Core Distortion", "Ring Brightness",
    /* 210 */ "Ring Outline", "Sample Color", "Track Color", "Color Mode", "Tint|Multiply",
    /* 215 */ "Line Spacing", "Thickness Offset", "Trigger Stretch", "Stretch Offset", "Motion Blur",
    /* 220 */ "Comp Settings|Off", "Samples", "Depth Of Field", "Camera Settings|Off", "Quality",
    /* 225 */ "Low|Medium|High", "Blur Level",
};
// clang-format on

// The empty text for an index outside the table.
constexpr const char* GetUiString(int32_t index) {
    return UiStrings[index >= 0 && index < std::ssize(UiStrings) ? index : 0];
}

// An entry of the table, named by its own text: anything that is not in the table does not compile.
class UiText {
public:
    consteval UiText(const char* text) {
        while (std::string_view(UiStrings.at(index_)) != text) ++index_;
    }

    constexpr operator const char*() const { return GetUiString(index_); }

private:
    int32_t index_ = 0;
};
