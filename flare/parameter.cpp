/*
 * Makes the parameter records that a flare is built from, and resets and clamps their values. The
 * factories for sliders, points, colours, check boxes and popups go through StartingAt, which
 * fills the default and then copies it into the value; texture and group records keep zeros in
 * both. Code that edits a default afterwards has to call Reset as well, or the value keeps the old
 * one.
 */
#include "flare/parameter.h"

#include <algorithm>
#include <cstring>

#include "framework/system/text.h"

namespace {

// The record with `initial` at the start of its default and its value, and zeros behind.
template <typename Value>
FlareParameter StartingAt(const Value& initial, FlareParameter parameter) {
    // The bytes go in at offset 0, where each member of the union begins, so a float copied here
    // reads back as the slider number, and a PointValue as x, y and linked.
    std::memcpy(parameter.defaultValue.bytes.data(), &initial, sizeof initial);
    parameter.Reset();
    return parameter;
}

}  // namespace

void TextureValue::Set(int32_t newIndex, std::string_view newName) {
    index = newIndex;
    StoreText(name, newName);
}

FlareParameter FlareParameter::InitSlider(UiText label, Param id, float defaultValue, float minimum,
                                          float maximum, SliderDisplay display) {
    return StartingAt(defaultValue,
                      {label, id, ParamKind::Slider, kParamEnabled, {}, minimum, maximum, display});
}

FlareParameter FlareParameter::InitPoint(UiText label, Param id, PointValue defaultValue, float minimum,
                                         float maximum, SliderDisplay display, bool offersLink) {
    return StartingAt(
        defaultValue,
        {label, id, ParamKind::Point, kParamEnabled, {}, minimum, maximum, display, offersLink});
}

FlareParameter FlareParameter::InitColorOrCheckbox(UiText label, Param id, int32_t defaultValue, bool isColor,
                                                   bool hasEnableBox) {
    const ParamKind kind = isColor ? ParamKind::Color : ParamKind::Checkbox;
    return StartingAt(defaultValue, {.label = label, .id = id, .kind = kind, .hasEnableBox = hasEnableBox});
}

FlareParameter FlareParameter::InitPopup(UiText label, Param id, UiText choices, int32_t defaultIndex) {
    return StartingAt(defaultIndex, {.label = label, .id = id, .kind = ParamKind::Popup, .choices = choices});
}

FlareParameter FlareParameter::InitTexture(UiText label, TextureList list) {
    return {.label = label, .id = Param::TextureImage, .kind = ParamKind::Texture, .textureList = list};
}

FlareParameter FlareParameter::InitGroup(UiText label) {
    return {.label = label, .id = Param::Group, .kind = ParamKind::Group};
}

float FlareParameter::Clamp(float number) const {
    if (!IsBounded()) return number;
    // NaN fails this comparison and so takes the maximum; with the test turned round, std::max
    // would hand the NaN back. In a range of 0 to 500, -3 gives 0 and 600 gives 500.
    return number <= maximum ? std::max(number, minimum) : maximum;
}

void ResetParameters(std::span<FlareParameter> parameters) {
    for (FlareParameter& parameter : parameters) parameter.Reset();
}
