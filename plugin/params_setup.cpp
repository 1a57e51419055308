// The effect's parameters, in the order of the effect-controls window.
#include <algorithm>
#include <string_view>
#include <vector>

#include "flare/default_flare.h"
#include "flare/ui_strings.h"
#include "framework/system/text.h"
#include "hostapi/error.h"
#include "hostapi/pixels.h"
#include "plugin/commands.h"
#include "plugin/common/param_values.h"
#include "plugin/flare_data.h"

namespace {

using Id = EffectParam;
using Declarations = std::vector<PF_ParamDef>;

constexpr float kCurveTolerance = 0.1f;
constexpr decltype(PF_ParamDef::u) kNoDetails = {.fs_d = {}};  // the largest member, so that all is zero

// Details that a caller does not give stay zero. The host matches saved values to parameters by
// the id, not by the place in the list, so an id must keep its meaning once projects have been
// saved with it.
PF_ParamDef Declare(Id id, PF_ParamType type, const char* name,
                    decltype(PF_ParamDef::u) details = kNoDetails) {
    PF_ParamDef param = {.uu = {.id = static_cast<int32_t>(id)}, .param_type = type, .u = details};
    StoreText(param.name, name);
    return param;
}

// Adds to the flags the parameter has, so it can wrap any of the declarations here.
PF_ParamDef Collapsed(PF_ParamDef param) {
    param.flags |= PF_ParamFlag_START_COLLAPSED;
    return param;
}

PF_ParamDef Group(Id id, UiText name) {
    return Declare(id, PF_Param_GROUP_START, name);
}

// Each group needs its own end with its own id; what is declared between the two lies inside the
// group, and groups may nest.
PF_ParamDef GroupEnd(Id id) {
    return Declare(id, PF_Param_GROUP_END, "");
}

PF_ParamDef Layer(Id id, UiText name) {
    return Declare(id, PF_Param_LAYER, name);
}

// Given no details, so the angle starts at 0.
PF_ParamDef Angle(Id id, UiText name) {
    return Collapsed(Declare(id, PF_Param_ANGLE, name));
}

// The host takes a point's default as a percentage of the layer's size, in fixed point: 50 for
// both axes is the middle, stored as 50 * 65536 = 3276800.
PF_ParamDef Point(Id id, UiText name, double percent) {
    const PF_Fixed at = ToFixed(percent);
    return Declare(id, PF_Param_POINT, name,
                   {.td = {.x_value = at, .y_value = at, .x_dephault = at, .y_dephault = at}});
}

PF_ParamDef WhiteColor(Id id, UiText name) {
    constexpr PF_Pixel kWhitePixel = {
        .alpha = PF_MAX_CHAN8, .red = PF_MAX_CHAN8, .green = PF_MAX_CHAN8, .blue = PF_MAX_CHAN8};
    return Declare(id, PF_Param_COLOR, name, {.cd = {.value = kWhitePixel, .dephault = kWhitePixel}});
}

// Has the host's boolean as its underlying type, so a value goes into the definition without a
// cast.
enum Switch : PF_Boolean { Off, On };

// The definition keeps only a pointer to the box's text, so the text must last until the parameter
// has been added.
PF_ParamDef Checkbox(Id id, UiText name, Switch initial, UiText boxText = "") {
    return Declare(id, PF_Param_CHECKBOX, name,
                   {.bd = {.value = initial, .dephault = initial, .u = {.nameptr = boxText}}});
}

// Choices are counted from 1, so an initial value of 1 is the first. The enum that reads the popup
// must follow the order of the text, and a new choice in the middle would shift the ones after it
// in saved projects.
PF_ParamDef Popup(Id id, UiText name, UiText choices, int16_t initial = 1) {
    // One more than the bars: "Full|Half|Quarter" has two, which makes three choices.
    const auto count = static_cast<int16_t>(std::ranges::count(std::string_view(choices), '|') + 1);
    const PF_PopupDef popup = {
        .value = initial, .num_choices = count, .dephault = initial, .u = {.namesptr = choices}};
    return Declare(id, PF_Param_POPUP, name, {.pd = popup});
}

// Without a range of its own, the slider spans all valid values.
PF_ParamDef Slider(Id id, UiText name, PF_FloatSliderDef slider) {
    // Callers give the default alone; a value of their own would be overwritten.
    slider.value = slider.dephault;
    // Two limits left out are both 0 and so equal. "Random Seed" sets only the upper one, which
    // gives it a slider from 0 to 1000 although values up to 10000 can be typed.
    if (slider.slider_min == slider.slider_max) {
        slider.slider_min = slider.valid_min;
        slider.slider_max = slider.valid_max;
    }
    return Declare(id, PF_Param_FLOAT_SLIDER, name, {.fs_d = slider});
}

PF_ParamDef Percentage(Id id, UiText name, float initial) {
    return Slider(id, name,
                  {.valid_max = 100,
                   .dephault = initial,
                   .precision = 1,
                   .display_flags = PF_ValueDisplayFlag_PERCENT});
}

// The place in the list becomes the parameter's index, so what is appended later comes lower in
// the window.
void Append(Declarations& params, const Declarations& more) {
    params.insert(params.end(), more.begin(), more.end());
}

// Each slot becomes a closed group with a layer and its time sampling. The inner names repeat from
// slot to slot; the ids from the slot tell them apart.
Declarations NumberedLayers(const LayerSlots& slots, UiText name) {
    Declarations params;
    // The number is only for the title and starts at 1, so the first foreground slot reads "Layer
    // 1". The formatted text is a temporary, which is enough because Declare stores the name in
    // the parameter.
    for (int number = 1; const LayerSlot& slot : slots) {
        Append(params,
               {Collapsed(Declare(slot.group, PF_Param_GROUP_START,
                                  FormatText("%s %d", static_cast<const char*>(name), number++).c_str())),
                Layer(slot.layer, "Source Layer"),
                Popup(slot.timeSampling, "Time Sampling", "Still Frame|Current Time",
                      static_cast<int16_t>(TimeSampling::CurrentTime)),
                GroupEnd(slot.groupEnd)});
    }
    return params;
}

// All that lies between the button and the flare.
Declarations Controls() {
    // clang-format off
    Declarations params = {
        Point(Id::PositionXY, "Position XY", 30),
        Slider(Id::PositionZ, "Position Z",
               {.valid_min = -1000000, .valid_max = 1000000, .slider_min = -1000, .slider_max = 1000,
                .precision = 1, .curve_tolerance = kCurveTolerance}),
        Point(Id::CenterPosition, "Center Position", 50),
        Slider(Id::Brightness, "Brightness",
               {.valid_max = 1500, .dephault = 100, .precision = 1, .curve_tolerance = kCurveTolerance}),
        Slider(Id::Scale, "Scale",
               {.valid_max = 2000, .dephault = 100, .precision = 1, .curve_tolerance = kCurveTolerance}),
        Checkbox(Id::ScaleOffset, "Scale Offset", Off),
        Angle(Id::RotationOffset, "Rotation Offset"),
        WhiteColor(Id::Color, "Color"),
        Popup(Id::ColorMode, "Color Mode", "Tint|Multiply"),
        Angle(Id::AnimationEvolution, "Animation Evolution"),
        Checkbox(Id::Gpu, "GPU", On, "Use GPU"),

        Group(Id::PositioningGroup, "Positioning Mode"),
            Popup(Id::SourceType, "Source Type", "2D|3D|Track Lights|Mask|Luminance"),
            Group(Id::Point3dGroup, "3D Options"),
                Checkbox(Id::Disable3dPerspective, "Disable 3D Perspective", Off),
            GroupEnd(Id::Point3dGroupEnd),
            Group(Id::LightsGroup, "Track Light Options"),
                Popup(Id::SelectLights, "Select Lights", "On|Off|All"),
                Popup(Id::NameStartsWith, "Name Starts With", "Anything|A|B|C|D|E|F|G|H|I|Light"),
                Checkbox(Id::DisableLightPerspective, "Disable 3D Perspective", Off),
                Checkbox(Id::UseLightIntensity, "Use Light Intensity", On),
                Checkbox(Id::UseScaleFromIntensity, "Use Scale From Intensity", On),
                Checkbox(Id::UseLightColor, "Use Light Color", On),
                Percentage(Id::LightColorMix, "Light Color Mix", 100),
                Checkbox(Id::RandomizeLights, "Randomize Lights", Off),
            GroupEnd(Id::LightsGroupEnd),
            Group(Id::MaskGroup, "Mask Options"),
                Declare(Id::Mask, PF_Param_PATH, UiText("Mask")),
                Angle(Id::MaskPosition, "Mask Position"),
            GroupEnd(Id::MaskGroupEnd),
            Group(Id::LuminanceGroup, "Luminance Options"),
                Layer(Id::LuminanceLayer, "Source Layer"),
                Popup(Id::LuminanceSampling, "Sampling", "Full|Half|Quarter"),
                Percentage(Id::Threshold, "Threshold", 0),
                Checkbox(Id::TrackBrightness, "Track Brightness", On),
                Checkbox(Id::TrackScale, "Track Scale", On),
                Checkbox(Id::TrackColor, "Track Color", On),
            GroupEnd(Id::LuminanceGroupEnd),
        GroupEnd(Id::PositioningGroupEnd),

        Collapsed(Group(Id::ForegroundGroup, "Foreground Layers"))};
    // The list above ends with the start of "Foreground Layers", still open, so the numbered
    // layers land inside it.
    Append(params, NumberedLayers(kForegroundLayers, "Layer"));
    // Begins inside "Foreground Layers" and closes it after "Light Radius", then ends with "Custom
    // Layers" open for the next slots.
    Append(params, {
            Checkbox(Id::SampleColor, "Sample Color", Off),
            Popup(Id::SampleMethod, "Sample Method", "Alpha|Alpha Invert|Luma|Luma Invert"),
            Slider(Id::LightRadius, "Light Radius", {.valid_max = 20, .dephault = 5}),
        GroupEnd(Id::ForegroundGroupEnd),

        Collapsed(Group(Id::FlickerGroup, "Flicker")),
            Popup(Id::FlickerType, "Type", "Smooth|Sharp"),
            Slider(Id::FlickerSpeed, "Speed", {.valid_max = 100, .precision = 1}),
            Slider(Id::FlickerAmount, "Amount", {.valid_max = 100, .precision = 1}),
            Checkbox(Id::RandomizeMultipleFlares, "Randomize Multiple Flares", On),
            Slider(Id::FlickerSeed, "Random Seed", {.valid_max = 10000, .slider_max = 1000}),
        GroupEnd(Id::FlickerGroupEnd),

        Collapsed(Group(Id::CustomLayersGroup, "Custom Layers"))});
    // The slots go between the start and the end of "Custom Layers"; appended at another point
    // they would show up in a different group.
    Append(params, NumberedLayers(kCustomLayers, "Custom Layer"));
    // The group's end has to come first here, or the preview layer and the motion blur would
    // become part of "Custom Layers".
    Append(params, {
        GroupEnd(Id::CustomLayersGroupEnd),

        Layer(Id::PreviewBgLayer, "Preview BG Layer"),
        Collapsed(Group(Id::MotionBlurGroup, "Motion Blur")),
            Popup(Id::MotionBlur, "Motion Blur", "Comp Settings|Off"),
            Slider(Id::Samples, "Samples", {.valid_min = 2, .valid_max = 24, .dephault = 5}),
        GroupEnd(Id::MotionBlurGroupEnd),
        Popup(Id::RenderMode, "Render Mode", "On Black|On Transparent|Over Original")});
    // clang-format on
    return params;
}

// Carries no value: it is a place in the window, of the given size, that the effect draws and
// handles clicks for itself.
PF_ParamDef SetupButton() {
    PF_ParamDef param = Declare(Id::FlareSetup, PF_Param_NO_DATA, "Flare Setup");
    param.flags = PF_ParamFlag_SUPERVISE;
    // Makes the host send events for this parameter's control area, which HandleEvent receives.
    param.ui_flags = PF_PUI_CONTROL;
    param.ui_width = kSetupButtonWidth;
    param.ui_height = kSetupButtonHeight;
    return param;
}

// The definition holds the handle itself, not a copy, so it must stay alive until the host has
// taken it.
PF_ParamDef FlareData(PF_ArbitraryH defaultFlare) {
    const PF_ArbitraryDef data = {.id = static_cast<int16_t>(Id::Options),
                                  .dephault = defaultFlare,
                                  .refconPV = reinterpret_cast<void*>(1)};
    PF_ParamDef param = Declare(Id::Options, PF_Param_ARBITRARY_DATA, UiText("Options"), {.arb_d = data});
    // One flare holds for the whole length of the effect, as it cannot have keyframes.
    param.flags = PF_ParamFlag_CANNOT_TIME_VARY;
    // Not shown among the controls, though it is stored with the project like the others.
    param.ui_flags = PF_PUI_NO_ECW_UI;
    return param;
}

}  // namespace

// Adds the button, the controls and the flare, in that order, and notes the index each gets. A
// failure on the way throws, so num_params is set only when the whole list has been added.
void ParamsSetup(PF_InData& in, PF_OutData& out) {
    constexpr PF_ParamIndex kAtEnd = -1;
    // The host gives the input layer index 0, so the button gets 1 and "Position XY" 2.
    PF_ParamIndex count = 1;  // the input layer
    // Returns the error instead of throwing, because the flare's handle has to be disposed of
    // before its error goes on. The parameter is a copy, as the host's call wants a pointer it may
    // write through.
    const auto add = [&](PF_ParamDef param) {
        // Fills in the table that leads from an id to its index. It relies on parameters being
        // added one at a time at the end; an addition that bypassed this function would put the
        // later indices off by one.
        IndexOf(Id{param.uu.id}) = count++;
        return in.inter.add_param(in.effect_ref, kAtEnd, &param);
    };

    Check(add(SetupButton()));
    // Asks for events in the effect-controls window, which the button needs in order to be drawn
    // and clicked.
    PF_CustomUIInfo customUi = {.events = PF_CustomEFlag_EFFECT};
    in.inter.register_ui(in.effect_ref, &customUi);

    for (const PF_ParamDef& param : Controls()) Check(add(param));

    // Created only now, so that a failure among the controls leaves no handle behind.
    const auto defaultFlare = Ask<PF_ArbitraryH>(CreateDefaultFlareHandle, &in);
    // From a successful addition on, the default flare belongs to the host. If it was refused, it
    // is still owned here and must be destroyed before leaving.
    if (const PF_Err error = add(FlareData(defaultFlare))) {
        DisposeFlareHandle(in, defaultFlare);
        throw HostError{error};
    }
    // Includes the input layer, as the host expects: it is one more than the number of parameters
    // added.
    out.num_params = count;
}
