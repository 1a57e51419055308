// The dynamic trigger: how far a point is from the trigger's area, and what that does to an object.
#include <algorithm>
#include <cmath>

#include "render/fast_pow.h"
#include "render/objects/settings.h"

namespace {

// What Measure hands to Strength: a distance of zero or less means full effect, and one of falloff
// or more means none.
struct TriggerDistance {
    float distance;  // beyond the area of full effect; negative within it
    float falloff;   // the distance over which the effect dies away
    bool outside;    // beyond the frame's expanded border
};

// The effect is strongest along the frame's border, moved outwards by the expansion, and fades to
// both sides with a falloff for each.
TriggerDistance FromBorder(const TriggerArea& area, Vec2 point) {
    // Half the expanded frame's width, in coordinates that run from -1 to 1 across the frame. An
    // expansion of 0.1 gives 1.2; a coordinate of 1.3 becomes 1.6 and overshoots by (1.6 - 1.2) /
    // 2 = 0.2, back in frame units.
    const float reach = 2 * area.expansion + 1;
    const auto overshoot = [&](float coordinate) {
        const float centred = 2 * coordinate - 1;
        return (centred - std::min(std::max(centred, -reach), reach)) / 2;
    };
    const float beyond = Length(Vec2{overshoot(point.x), overshoot(point.y)} * area.triggerStretchInv);
    if (beyond != 0) return {beyond - area.borderWidth, area.outerFalloff, /*outside=*/true};

    // Distance to the nearer of two opposite edges. With an expansion of 0.1, a coordinate of 0.3
    // is 0.4 from one and 0.8 from the other, so 0.4 counts.
    const auto toBorder = [&](float coordinate) {
        return std::min(std::abs(area.expansion + coordinate), std::abs(area.expansion + 1 - coordinate));
    };
    const Vec2 within = Vec2{toBorder(point.x), toBorder(point.y)} * area.triggerStretchInv;
    return {std::min(within.x, within.y) - area.borderWidth, area.innerFalloff, /*outside=*/false};
}

TriggerDistance Measure(const RendererState& state, const TriggerArea& area, Vec2 point) {
    if (area.triggerMode == TriggerMode::LightPosition) point = state.lightPos;
    // Moving the area is done by moving the point the opposite way; the vertical offset comes in
    // with the other sign.
    point += {-area.triggerLocationOffset.x, area.triggerLocationOffset.y};
    if (area.triggerType == TriggerType::FromBorder) return FromBorder(area, point);

    point -= area.triggerType == TriggerType::FromCenter ? state.flareCenter : state.lightPos;
    const float radius = Length(Vec2{point.x / state.aspect, point.y} * area.triggerStretchInv);
    // A round area has no border to cross, so outside stays false and the one-way settings make no
    // difference to it.
    return {radius - area.expansion, area.outerFalloff, /*outside=*/false};
}

// Maps 0 to 1 onto 0 to 1. The smooth curve is a logistic one stretched a little past both ends
// and then clamped, so that it truly reaches 0 and 1; at 0.5 it gives 1.02 / 2 - 0.01 = 0.5.
float Ease(FalloffType type, float value) {
    switch (type) {
    case FalloffType::Exponential: return value * value;
    case FalloffType::Smooth:
        return std::clamp(1.02f / (FastPow(2.7183f, 5 - 10 * value) + 1) - 0.01f, 0.0f, 1.0f);
    default: return value;
    }
}

// Nothing where the trigger leaves the object altogether alone.
std::optional<float> Strength(const TriggerArea& area, const TriggerDistance& where) {
    // Out of range but outside the border still yields a value, 0, because the one-way settings
    // then take full effect. Inverted, the same 0 becomes 1.
    const bool inRange = where.distance < where.falloff;
    if (!inRange && !where.outside && !area.invertTrigger) return std::nullopt;

    float value = inRange ? 1 : 0;
    // A falloff of 0 is a hard edge and must skip this division. With a falloff of 0.2, a distance
    // of 0.05 gives 0.75, which the exponential type eases to 0.5625.
    if (where.falloff != 0)
        value = Ease(area.falloffType, 1 - std::clamp(where.distance / where.falloff, 0.0f, 1.0f));
    return area.invertTrigger ? 1 - value : value;
}

// One axis. Without any stretch, the size that the stretch was applied to is lost.
float TriggeredSize(float size, float growth, float stretch, float extraStretch) {
    if (stretch == 0) return 0;
    return std::max(0.0f, (growth + size / stretch) * std::max(0.0f, extraStretch + stretch));
}

}  // namespace

// Changes brightness, size and colours in place, on top of what they hold, so a second call on the
// same settings would add the effect again.
void TriggerValue(const RendererState& state, ObjectSettings& settings, Vec2 point) {
    settings.triggerValue = 0;
    if (!settings.triggerActive) return;
    const TriggerDistance where = Measure(state, settings, point);
    const std::optional<float> value = Strength(settings, where);
    if (!value) return;
    settings.triggerValue = *value;
    const auto share = [&](bool oneWay) { return oneWay && where.outside ? 1 : *value; };

    const bool followsFlare = settings.object && !settings.object->Checked(Param::IgnoreGlobalBrightness);
    // Settings without an object, such as those of the trigger preview, take a factor of 1.
    const float brightening = (followsFlare ? state.brightnessFactor : 1) * settings.brightnessOffset;
    settings.brightness =
        std::max(0.0f, brightening * share(settings.oneWayBrightness) + settings.brightness);

    // Growth is measured against the base size. The stretch below uses the plain value, as it has
    // no one-way setting.
    const Vec2 growth = share(settings.oneWayScale) * settings.scaleOffset * settings.baseSize;
    const Vec2 extraStretch = *value * settings.stretchOffset;
    settings.size = {TriggeredSize(settings.size.x, growth.x, settings.stretch.x, extraStretch.x),
                     TriggeredSize(settings.size.y, growth.y, settings.stretch.y, extraStretch.y)};

    if (settings.colorShift) {
        settings.color = Mix(settings.color, *settings.colorShift, share(settings.oneWayColor));
        settings.color2 = Mix(settings.color2, *settings.colorShift, share(settings.oneWayColor));
    }
}
