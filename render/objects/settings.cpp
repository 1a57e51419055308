/*
 * Turns an object's parameters and the flare's state into the settings that a family draws from.
 * PrepareObjectSettings comes first, then ApplyScale and ApplyBrightness bring in the object's own
 * sliders in the family's units. PlaceAndTrigger has to follow them, since the trigger changes the
 * size and brightness that they build up. The family multiplies in MatteFactor itself. One
 * ObjectSettings value is passed along and modified in place throughout.
 */
#include "render/objects/settings.h"

#include <algorithm>

#include "render/frame.h"

namespace {

SpectrumColor SpectrumColorOf(ColorSource source) {
    switch (source) {
    case ColorSource::Spectrum: return SpectrumColor::Spectrum;
    case ColorSource::Gradient: return SpectrumColor::Gradient;
    default: return SpectrumColor::Plain;
    }
}

Palette ReadPalette(const RendererState& state, const LensObject& object) {
    const auto source = object.Choice<ColorSource>(Param::ColorSource);
    // The gradient's offset becomes a fraction of a turn plus a twelfth: 0 degrees gives 1/12 and
    // 90 gives 1/4 + 1/12 = 1/3. The second colour is black unless the source is a gradient.
    Palette palette = {
        .spectrumColor = SpectrumColorOf(source),
        .spectrumInvert = !object.Checked(Param::ReverseGradient),
        .spectrumLoops = object.Slider(Param::GradientLoops),
        .spectrumOffset = object.Slider(Param::GradientOffset) / 360 + 1.0f / 12,
        .color = source == ColorSource::Global ? state.globalColor : RgbFromBytes(object.Color(Param::Color)),
        .color2 = source == ColorSource::Gradient ? RgbFromBytes(object.Color(Param::Color2)) : Rgb{}};
    if (state.colorMode == ColorMode::Multiply) {
        palette.color = palette.color * state.flareColor;
        palette.color2 = palette.color2 * state.flareColor;
    }
    return palette;
}

TriggerEffects ReadTriggerEffects(const LensObject& object, float brightness) {
    const ColorValue shift = object.Color(Param::ColorShift);
    // `brightness` is the flare's factor, without the object's own slider. It scales only the
    // outline's offset: 100 at a brightness of 1 gives 0.15. Parameters read through SliderOrZero,
    // Percent or PercentPoint may be lacking in a type and then add nothing.
    return {.brightnessOffset = Percent(object, Param::BrightnessOffset),
            .scaleOffset = Percent(object, Param::ScaleOffset),
            .stretchOffset = PercentPoint(object, Param::StretchOffset),
            .colorShift = shift.enabled ? std::optional(RgbFromBytes(shift)) : std::nullopt,
            .rotationOffset = Radians(SliderOrZero(object, Param::RotationOffset)),
            .completionOffset = Radians(SliderOrZero(object, Param::CompletionOffset)),
            .outlineOffset = SliderOrZero(object, Param::OutlineIntensityOffset) * 0.0015f * brightness,
            .spreadOffset = SliderOrZero(object, Param::SpreadOffset),
            .thicknessOffset = SliderOrZero(object, Param::ThicknessOffset),
            .oneWayBrightness = object.Checked(Param::OneWayBrightness),
            .oneWayScale = object.Checked(Param::OneWayScale),
            .oneWayColor = object.Checked(Param::OneWayColor)};
}

bool HasExtent(const TriggerArea& area) {
    // The border's width and inner falloff count only for a trigger that works from the border. A
    // negative expansion counts as an extent too.
    return area.expansion != 0 || area.outerFalloff != 0 ||
           (area.triggerType == TriggerType::FromBorder && (area.borderWidth > 0 || area.innerFalloff > 0));
}

bool ChangesAnything(const TriggerEffects& effects) {
    const auto offsets = {effects.brightnessOffset, effects.scaleOffset,    effects.stretchOffset.x,
                          effects.stretchOffset.y,  effects.rotationOffset, effects.completionOffset,
                          effects.outlineOffset,    effects.spreadOffset,   effects.thicknessOffset};
    return effects.colorShift || std::ranges::any_of(offsets, [](float offset) { return offset != 0; });
}

// The place on the axis, before the object's own offset.
Vec2 PositionOnAxis(const RendererState& state, const ObjectSettings& settings) {
    const LensObject& object = *settings.object;
    const Vec2 axis = state.flareCenter - state.lightPos;
    // `share` says how much of the way along the axis each coordinate follows. With the light at x
    // = 0.2, the centre at 0.6 and a distance of 1.5, a share of 1 gives 0.2 + 0.4 x 1.5 = 0.8,
    // less the frame's offset, and a share of 0 stays at the light.
    const auto follow = [&](Vec2 share) {
        return state.lightPos + axis * settings.distance.x * share - state.frameOffset;
    };
    // The second distance moves the object along the whole axis whatever the share is. Free
    // translation leaves it out.
    const Vec2 second = axis * settings.distance.y;

    switch (object.Has(Param::Translation) ? object.Choice<Translation>(Param::Translation)
                                           : Translation::Free) {
    case Translation::Horizontal: return follow({1, 0}) + second;
    case Translation::Vertical: return follow({0, 1}) + second;
    case Translation::None: return state.flareCenter + second;
    case Translation::Custom: return follow(PercentPoint(object, Param::CustomTranslation)) + second;
    default: return follow({1, 1});
    }
}

}  // namespace

float SliderOrZero(const LensObject& object, Param id) {
    const FlareParameter* parameter = object.FindParameterById(id);
    return parameter ? parameter->value.slider : 0;
}

Vec2 PercentPoint(const LensObject& object, Param id) {
    const FlareParameter* parameter = object.FindParameterById(id);
    return parameter ? Vec2{parameter->value.point.x, parameter->value.point.y} / 100 : Vec2{};
}

TriggerArea ReadTriggerArea(const LensObject& object) {
    // Keeps the inverse finite: a stretch of 200% gives 0.5, while zero, a negative value or a
    // lacking parameter gives 1000.
    constexpr float kLeastStretch = 0.001f;
    const Vec2 stretch = PercentPoint(object, Param::TriggerStretch);
    return {
        .triggerType = object.Choice<TriggerType>(Param::TriggerType),
        .triggerMode = object.Choice<TriggerMode>(Param::TriggerMode),
        .falloffType = object.Choice<FalloffType>(Param::FalloffType),
        .expansion = Percent(object, Param::Expansion),
        .borderWidth = Percent(object, Param::BorderWidth),
        .outerFalloff = Percent(object, Param::OuterFalloffRange),
        .innerFalloff = Percent(object, Param::InnerFalloffRange),
        .triggerLocationOffset = PercentPoint(object, Param::OffsetTriggerLocation),
        .triggerStretchInv = {1 / std::max(stretch.x, kLeastStretch), 1 / std::max(stretch.y, kLeastStretch)},
        .invertTrigger = object.Checked(Param::InvertTrigger)};
}

ObjectSettings PrepareObjectSettings(const RendererState& state, const LensObject& object) {
    const auto unlessIgnored = [&](Param ignore, float factor) {
        return object.Checked(ignore) ? 1 : factor;
    };
    const float globalScale = Percent(*state.document, Param::GlobalScale);
    // The two ignore switches replace only the flare's factors by 1; the document's scale applies
    // regardless.
    const float scale = unlessIgnored(Param::IgnoreGlobalScale, state.scaleFactor) *
                        unlessIgnored(Param::Ignore3dPerspective, state.perspectiveFactor) * globalScale;

    ObjectSettings settings{ReadPalette(state, object)};
    // Only a pointer is kept, so the object must outlive the settings.
    settings.object = &object;
    settings.baseSize = {scale, scale};
    settings.stretch = PercentPoint(object, Param::Stretch);
    settings.size = settings.stretch * scale;
    settings.distance = PercentPoint(object, Param::Distance);
    settings.aspectRatio =
        object.Slider(Param::AspectRatio) * state.aspect * state.document->Slider(Param::AspectRatio);
    // At a scaleOffsetFactor of 0 the object's offset keeps its length, and at 1 it grows with the
    // flare and the document. This holds even for an object that ignores the global scale.
    settings.offsetScale = Mix(1.0f, state.scaleFactor * globalScale, state.scaleOffsetFactor);
    settings.brightness = unlessIgnored(Param::IgnoreGlobalBrightness, state.brightnessFactor);
    settings.startRangeOffset = Percent(object, Param::StartRangeOffset);
    settings.excludeFromMatte = object.Checked(Param::ExcludeFromMatteBox);

    // Otherwise the offsets keep their defaults of 0, and Triggered hands back its value
    // unchanged.
    if (object.Has(Param::TriggerType) && object.Checked(Param::EnableTrigger)) {
        static_cast<TriggerArea&>(settings) = ReadTriggerArea(object);
        // The brightness has to be set by now, because the outline's offset is scaled by it. Each
        // cast assigns one base and leaves the rest of the settings alone.
        static_cast<TriggerEffects&>(settings) = ReadTriggerEffects(object, settings.brightness);
        settings.triggerActive = HasExtent(settings) && ChangesAnything(settings);
    }
    return settings;
}

void ApplyScale(ObjectSettings& settings, float unit) {
    // The slider and the trigger's offset take the same unit and so stay comparable: with a unit
    // of 0.3, a scale of 50 becomes 0.15 and an offset of 20% becomes 0.06. Both are multiplied in
    // place, so a second call would apply the unit twice.
    settings.size *= Percent(*settings.object, Param::Scale) * unit;
    settings.scaleOffset *= unit;
}

void ApplyBrightness(ObjectSettings& settings, float unit) {
    settings.brightness *= Percent(*settings.object, Param::Brightness) * unit;
    settings.brightnessOffset *= unit;
}

Vec2 ObjectPosition(const RendererState& state, const ObjectSettings& settings) {
    // The offset comes after the translation mode, which therefore has no effect on it.
    return PositionOnAxis(state, settings) +
           PercentPoint(*settings.object, Param::Offset) * settings.offsetScale;
}

Vec2 PlaceAndTrigger(const RendererState& state, ObjectSettings& settings) {
    const Vec2 position = ObjectPosition(state, settings);
    TriggerValue(state, settings, position);
    return position;
}

float MatteFactor(const RendererState& state, const ObjectSettings& settings) {
    return settings.excludeFromMatte ? 1 : MatteBoxFactor(state, settings.startRangeOffset);
}
