// One parameter of a flare: what it is, and its value.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "flare/param_ids.h"
#include "flare/ui_strings.h"

enum class ParamKind : int32_t { Slider, Point, Color, Popup, Checkbox, Texture, Group };

// How the editor shows and steps a slider or a point.
enum class SliderDisplay : int32_t { OneDecimal, Whole, WrappedAngle, Percent, Angle, TwoDecimals };

enum class TextureList : uint8_t { Elements, Glass };

struct PointValue {
    float x, y;
    int32_t linked = 1;  // the editor moves both numbers together
};

struct ColorValue {
    uint8_t red, green, blue;
    uint8_t spare = 0;
    int32_t enabled = 0;  // the state of the colour's check box
};

struct TextureValue {
    int32_t index;  // into the renderer's list; worked out from the name whenever a flare is read
    char name[28];

    // Keeps as much of the name as fits.
    void Set(int32_t newIndex, std::string_view newName);
};

// The only part of a parameter that files store, byte for byte. Bytes that its kind does not use are
// carried along.
union ParamValue {
    std::array<uint8_t, 32> bytes{};
    float slider;
    PointValue point;
    ColorValue color;
    int32_t choice;
    int32_t checked;
    TextureValue texture;
};
static_assert(sizeof(ParamValue) == 32);

// Masks of FlareParameter::disabled.
constexpr uint8_t kParamEnabled = 0;
constexpr uint8_t kSecondNumberDisabled = 2;
constexpr uint8_t kParamDisabled = 0xFF;

struct FlareParameter {
    const char* label = "";
    Param id{};
    ParamKind kind{};
    uint8_t disabled = kParamEnabled;  // the editor's rules grey out rows that have no effect

    ParamValue defaultValue;
    float minimum = 0;  // sliders and points; an empty range means unbounded
    float maximum = 0;
    SliderDisplay display{};
    bool offersLink = false;        // points
    bool hasEnableBox = false;      // colours
    const char* choices = nullptr;  // popups: "A|B|C"
    TextureList textureList{};

    ParamValue value;

    static FlareParameter InitSlider(UiText label, Param id, float defaultValue, float minimum, float maximum,
                                     SliderDisplay display);
    static FlareParameter InitPoint(UiText label, Param id, PointValue defaultValue, float minimum,
                                    float maximum, SliderDisplay display, bool offersLink = false);
    // A colour's default has red in its low byte, then green, then blue.
    static FlareParameter InitColorOrCheckbox(UiText label, Param id, int32_t defaultValue, bool isColor,
                                              bool hasEnableBox = false);
    static FlareParameter InitPopup(UiText label, Param id, UiText choices, int32_t defaultIndex);
    static FlareParameter InitTexture(UiText label, TextureList list);
    static FlareParameter InitGroup(UiText label);

    bool IsBounded() const { return minimum < maximum; }

    // Brings a number into the range, if there is one; NaN then becomes the maximum.
    float Clamp(float number) const;

    void Reset() { value = defaultValue; }
};

void ResetParameters(std::span<FlareParameter> parameters);
