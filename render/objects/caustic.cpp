// Caustic: a soft ring with a bright rim, and within it a four-pointed core that grows as the object leaves
// the flare's centre. Both are drawn twice, as outlines only; the second pass starts from the size and colour
// that the trigger left in the first.
#include <algorithm>
#include <utility>

#include "render/objects/elements.h"
#include "render/objects/objects.h"

namespace {

ElementSettings CausticElement(const RendererState& state, const LensObject& object) {
    ElementSettings element{PrepareObjectSettings(state, object)};
    if (element.distance.x == 0) element.distance.x = -0.001f;  // on the light it could not face it
    element.autoRotate = AutoRotate::ToLight;
    element.borderThick = 1;
    ApplyScale(element, 0.2f);
    return element;
}

// Moves all of the element's brightness, and the trigger's, into its outline.
void LightOutline(const RendererState& state, ElementSettings& element, float unit) {
    ApplyBrightness(element, unit * MatteFactor(state, element));
    element.borderIntensity = std::exchange(element.brightness, 0);
    element.outlineOffset = std::exchange(element.brightnessOffset, 0);
}

void DrawRing(RendererState& state, CircleSettings ring, float offCenter) {
    const LensObject& object = *ring.object;
    ring.size *= {1 - 0.4f * offCenter, 1 - 0.1f * offCenter};
    LightOutline(state, ring, 0.03f * object.Slider(Param::RingBrightness) * 0.05f);
    const float rim = Percent(object, Param::RingOutline);
    const float edge = 0.005f / std::max(ring.size.x, ring.size.y);

    ring.borderSmooth = 1;
    ring.smoothness = edge + std::max(0.0f, 0.5f * rim - 0.05f);
    DrawCircles(state, ring);

    ring.borderThick = rim;
    ring.smoothness = edge + rim;
    ring.borderIntensity *= 4;
    ring.outlineOffset *= 4;
    DrawCircles(state, ring);
}

void DrawCore(RendererState& state, IrisSettings core, float offCenter) {
    constexpr float kCoreSize = 0.6f;  // of the ring's
    const LensObject& object = *core.object;
    core.sides = 4;
    core.roundness = -Percent(object, Param::CoreRoundness) - 0.001f;
    core.orientation = kPi / 2;
    core.distort = std::min(1.0f, Percent(object, Param::CoreDistortion) * offCenter * 1.5f);
    core.size *=
        Vec2{1 + 0.3f * offCenter, 1 - 0.3f * offCenter} * PercentPoint(object, Param::CoreScale) * kCoreSize;
    core.scaleOffset *= kCoreSize;
    const float fadeIn = std::clamp(2.5f * offCenter - 0.1f, 0.0f, 1.0f);
    LightOutline(state, core, 0.08f * fadeIn * object.Slider(Param::CoreBrightness) * 0.05f);

    core.smoothness = core.borderSmooth = 0.5f;
    DrawIrises(state, core);

    core.size *= 1.3f;
    core.smoothness = core.borderSmooth = 1;
    DrawIrises(state, core);
}

}  // namespace

void DrawCaustic(RendererState& state, const LensObject& object) {
    const ElementSettings element = CausticElement(state, object);
    const float offCenter = std::min(1.0f, Length(state.flareCenter - ObjectPosition(state, element)));
    DrawRing(state, {element}, offCenter);
    DrawCore(state, {element}, offCenter);
}
