// The ids of the effect's parameters, and what the numbers of its popups mean. Projects store all of these,
// so none may ever change.
#pragma once

#include <array>
#include <cstdint>

// In the order of the effect-controls window.
enum class EffectParam : int32_t {
    FlareSetup = 107,
    PositionXY = 1,
    PositionZ = 60,
    CenterPosition = 2,
    Brightness = 3,
    Scale = 4,
    ScaleOffset = 105,
    RotationOffset = 5,
    Color = 6,
    ColorMode = 94,
    AnimationEvolution = 73,
    Gpu = 7,

    PositioningGroup = 8,
    SourceType = 9,
    Point3dGroup = 70,
    Disable3dPerspective = 71,
    Point3dGroupEnd = 72,
    LightsGroup = 10,
    SelectLights = 11,
    NameStartsWith = 12,
    DisableLightPerspective = 40,
    UseLightIntensity = 13,
    UseScaleFromIntensity = 15,
    UseLightColor = 14,
    LightColorMix = 16,
    RandomizeLights = 55,
    LightsGroupEnd = 17,
    MaskGroup = 41,
    Mask = 42,
    MaskPosition = 43,
    MaskGroupEnd = 44,
    LuminanceGroup = 45,
    LuminanceLayer = 49,
    LuminanceSampling = 74,
    Threshold = 75,
    TrackBrightness = 47,
    TrackScale = 46,
    TrackColor = 93,
    LuminanceGroupEnd = 48,
    PositioningGroupEnd = 18,

    ForegroundGroup = 19,  // kForegroundLayers come here
    SampleColor = 92,
    SampleMethod = 21,
    LightRadius = 22,
    ForegroundGroupEnd = 23,

    FlickerGroup = 50,
    FlickerType = 59,
    FlickerSpeed = 51,
    FlickerAmount = 52,
    RandomizeMultipleFlares = 53,
    FlickerSeed = 95,
    FlickerGroupEnd = 54,

    CustomLayersGroup = 26,  // kCustomLayers come here
    CustomLayersGroupEnd = 30,

    PreviewBgLayer = 56,
    MotionBlurGroup = 96,
    MotionBlur = 98,
    Samples = 99,
    MotionBlurGroupEnd = 97,
    RenderMode = 25,
    Options = 24,  // the flare
};

constexpr int kEffectParamIdCount = 108;

// The "Flare Setup" control, in pixels.
constexpr int kSetupButtonWidth = 102;
constexpr int kSetupButtonHeight = 20;

// One of the numbered groups of a layer and the time at which it is read.
struct LayerSlot {
    EffectParam group, layer, timeSampling, groupEnd;

    constexpr LayerSlot(int groupId, int layerId, int timeSamplingId, int groupEndId)
        : group{groupId}, layer{layerId}, timeSampling{timeSamplingId}, groupEnd{groupEndId} {}
};

constexpr size_t kLayerSlotCount = 5;
using LayerSlots = std::array<LayerSlot, kLayerSlotCount>;

inline constexpr LayerSlots kForegroundLayers = {
    {{61, 20, 67, 64}, {62, 57, 68, 65}, {63, 58, 69, 66}, {78, 76, 82, 80}, {79, 77, 83, 81}}};
inline constexpr LayerSlots kCustomLayers = {
    {{31, 27, 37, 34}, {32, 28, 38, 35}, {33, 29, 39, 36}, {86, 84, 90, 88}, {87, 85, 91, 89}}};

// The host counts a popup's choices from 1.
enum class SourceType : int32_t { Point2d = 1, Point3d, TrackLights, Mask, Luminance };
enum class SelectLights : int32_t { On = 1, Off, All };
enum class NameStartsWith : int32_t { Anything = 1, LetterA, Light = 11 };  // B to I lie between
enum class LuminanceSampling : int32_t { Full = 1, Half, Quarter };
enum class TimeSampling : int32_t { StillFrame = 1, CurrentTime };
enum class SampleMethod : int32_t { Alpha = 1, AlphaInvert, Luma, LumaInvert };
enum class FlickerType : int32_t { Smooth = 1, Sharp };
enum class MotionBlur : int32_t { CompSettings = 1, Off };
