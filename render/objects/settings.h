// What every lens object starts from: its common parameters, its place on the flare's axis, and the dynamic
// trigger, which changes it by where it or the light stands in the frame.
#pragma once

#include <optional>

#include "render/renderer_state.h"
#include "render/shading.h"

// Where a trigger acts.
struct TriggerArea {
    TriggerType triggerType = TriggerType::FromBorder;
    TriggerMode triggerMode = TriggerMode::ObjectPosition;
    FalloffType falloffType = FalloffType::Linear;
    float expansion = 0;
    float borderWidth = 0;
    float outerFalloff = 0;
    float innerFalloff = 0;
    Vec2 triggerLocationOffset;
    Vec2 triggerStretchInv;
    bool invertTrigger = false;
};

// What a trigger adds at its full value. The families apply the offsets from rotation on themselves.
struct TriggerEffects {
    float brightnessOffset = 0;
    float scaleOffset = 0;
    Vec2 stretchOffset;
    std::optional<Rgb> colorShift;
    float rotationOffset = 0;
    float completionOffset = 0;
    float outlineOffset = 0;
    float spreadOffset = 0;
    float thicknessOffset = 0;

    // A one-way effect stays at its full value everywhere outside the border.
    bool oneWayBrightness = false;
    bool oneWayScale = false;
    bool oneWayColor = false;
};

// The head of every family's settings.
struct ObjectSettings : Palette, TriggerArea, TriggerEffects {
    const LensObject* object = nullptr;
    Vec2 size;      // in frame heights: baseSize x stretch x the family's own scale
    Vec2 baseSize;  // the flare's and the document's scale
    Vec2 stretch;
    Vec2 distance;          // along the axis, on which the light is 0 and the flare's centre 1
    float aspectRatio = 0;  // turns a width in frame heights into frame widths
    float offsetScale = 0;
    float brightness = 0;
    float startRangeOffset = 0;
    bool excludeFromMatte = false;
    bool triggerActive = false;
    float triggerValue = 0;  // 0 to 1, from the last TriggerValue

    // `value` with as much of `offset` as the trigger adds.
    float Triggered(float value, float offset) const { return triggerValue * offset + value; }
};

// A parameter that the object's type lacks reads as 0.
float SliderOrZero(const LensObject& object, Param id);
Vec2 PercentPoint(const LensObject& object, Param id);
inline float Percent(const LensObject& object, Param id) {
    return SliderOrZero(object, id) / 100;
}

TriggerArea ReadTriggerArea(const LensObject& object);

ObjectSettings PrepareObjectSettings(const RendererState& state, const LensObject& object);

// Brings in the object's own "Scale" and "Brightness", and the trigger's offsets to them. `unit` is what the
// family makes of 100.
void ApplyScale(ObjectSettings& settings, float unit);
void ApplyBrightness(ObjectSettings& settings, float unit);

Vec2 ObjectPosition(const RendererState& state, const ObjectSettings& settings);

// Sets triggerValue for an object at `point`, and changes its brightness, size and colours by it.
void TriggerValue(const RendererState& state, ObjectSettings& settings, Vec2 point);

// ObjectPosition, with the trigger applied there.
Vec2 PlaceAndTrigger(const RendererState& state, ObjectSettings& settings);

// How much of the object the matte box lets through.
float MatteFactor(const RendererState& state, const ObjectSettings& settings);
