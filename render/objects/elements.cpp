/*
 * Turns one lens object into the elements it consists of, and each element into a pose ready for
 * drawing. LayoutElements builds a base from the object's parameters, dims it by the matte, and
 * then returns it as a single element or scatters varied copies of it. PoseElement later applies
 * the trigger to one element and works out its position, angle, scale, completion and outline, or
 * returns nothing if it would not show. Scattering draws from the global random state, so the seed
 * must be set first and the order of the draws decides the pattern.
 */
#include "render/objects/elements.h"

#include <algorithm>
#include <cmath>

#include "hostapi/pixels.h"
#include "render/objects/scatter.h"

namespace {

// Even a hard edge is soft over this many frame heights, which stands in for antialiasing.
constexpr float kEdgeWidth = 0.0025f;

// The fixed edge is divided by the radius because softness is a share of it. A radius of 0.05 adds
// 0.05, one of 0.01 adds 0.25, and tiny elements reach the cap of 1, where they are soft all the
// way in.
float Softness(float wanted, float radius) {
    return std::min(1.0f, kEdgeWidth / radius + wanted);
}

// Turns a colour round the hue circle, as the host does it: in eight bits.
class HueWheel {
public:
    // The base colour is converted only once. Turned starts from it each time, so the turns of
    // successive elements do not add up.
    HueWheel(const PF_InData& in, Rgb color) : in_(in) {
        const auto byte = [](float channel) { return static_cast<uint8_t>(channel * PF_MAX_CHAN8); };
        PF_Pixel pixel = {
            .alpha = PF_MAX_CHAN8, .red = byte(color.r), .green = byte(color.g), .blue = byte(color.b)};
        in_.utils->colorCB.RGBtoHLS(in_.effect_ref, &pixel, base_);
    }

    // By at most a whole turn.
    Rgb Turned(float degrees) const {
        // Adding 360 first keeps the hue from going negative, as fmod keeps the sign of its
        // argument. A base hue of 30 turned by -90 gives 300.
        PF_HLS_Pixel hls = {ToFixed(std::fmod(360 + degrees + FromFixed(base_[0]), 360)), base_[1], base_[2]};
        PF_Pixel pixel{};
        in_.utils->colorCB.HLStoRGB(in_.effect_ref, hls, &pixel);
        return RgbFromBytes(pixel);
    }

private:
    const PF_InData& in_;
    PF_HLS_Pixel base_ = {};
};

// What all of an object's elements start from.
ElementSettings BaseElement(const RendererState& state, const LensObject& object) {
    ElementSettings base{PrepareObjectSettings(state, object), ReadCompletion(object)};
    base.borderThick = Percent(object, Param::OutlineThickness);
    // Reads the brightness before ApplyBrightness runs below, so moving this line after it would
    // alter the outline.
    base.borderIntensity = object.Slider(Param::OutlineIntensity) * 0.0015f * base.brightness;
    base.convex = Percent(object, Param::ConvexRoundness);
    base.orientation = Radians(object.Slider(Param::ShapeOrientation));
    base.rotation = -ObjectRotation(state, object);
    base.autoRotate = object.Choice<AutoRotate>(Param::AutoRotate);
    ApplyScale(base, 0.2f);
    ApplyBrightness(base, 0.15f);
    return base;
}

// Scales the trigger's brightness offset along with the brightness, so that an element dimmed to 0
// does not get its light back through that offset.
void Dim(ElementSettings& element, float factor) {
    element.brightness *= factor;
    element.brightnessOffset *= factor;
    element.borderIntensity *= factor;
}

// Completes the base without drawing random numbers. Both edges are measured against the longer
// side, whereas NextElement uses the shorter one for the fill.
ElementSettings SingleElement(ElementSettings element) {
    const float radius = std::max(element.size.x, element.size.y);
    element.smoothness = Softness(Percent(*element.object, Param::Smoothness), radius);
    element.borderSmooth = Softness(Percent(*element.object, Param::OutlineFeathering), radius);
    return element;
}

// Takes eleven draws whatever the parameters, so that changing one never reshuffles the others.
ElementSettings NextElement(const RendererState& state, ElementSettings element, const HueWheel& hues) {
    const auto percent = [&object = *element.object](Param id) { return Percent(object, id); };
    const bool isOrb = element.object->type == LensObjectType::LensOrbs;
    const float axisLength = Length(state.flareCenter - state.lightPos);

    element.orientation += NextSigned() * percent(Param::OrientationRandom) * kPi;
    element.distance.x += 1 + NextSigned() * percent(Param::Spread);
    element.distance.x += NextSigned() * axisLength * percent(Param::SpreadRandom);
    // These two draws are made for orbs as well, which keeps the count of draws the same for each
    // type.
    element.elementOffset.x = NextFraction() - 0.5f;
    element.elementOffset.y = NextFraction() - 0.5f;
    // Orbs keep the full range of half a frame either way, since ScatterOrbs spreads them over the
    // whole frame.
    if (!isOrb) element.elementOffset *= percent(Param::OffsetRandom) * element.offsetScale;
    element.size *= NextReduction(percent(Param::ScaleRandom));
    element.color = hues.Turned(-NextSigned() * percent(Param::ColorRandom) * 180);

    // Comes after the size has been reduced. Both names refer to the fields of element.size, so
    // the size must not change before their last use.
    const auto [narrow, wide] = std::minmax(element.size.x, element.size.y);
    element.smoothness =
        Softness(NextReduction(percent(Param::SmoothnessRandom)) * percent(Param::Smoothness), narrow);
    element.borderSmooth = Softness(percent(Param::OutlineFeathering), wide);
    element.brightness *= NextReduction(percent(Param::BrightnessRandom));
    element.rotation += NextSigned() * percent(Param::RotationRandom) * kPi;
    element.compRotation += NextSigned() * percent(Param::CompletionRotationRandom) * kPi;
    return element;
}

// Seeds the generator from the object, so equal seeds give the same pattern again. The number of
// objects is cut to a whole number, and zero or less gives an empty list.
std::vector<ElementSettings> ScatterElements(RendererState& state, const ElementSettings& base) {
    const LensObject& object = *base.object;
    gRandomState = AddSeeds(ObjectSeed(state, object), 1);
    if (object.type == LensObjectType::LensOrbs && object.Checked(Param::RenderOnce)) {
        // A negative orbSeed means none is stored yet. The first orb object to get here stores its
        // seed, and later ones take it over, so they repeat the same scatter.
        if (state.orbSeed < 0) state.orbSeed = gRandomState;
        gRandomState = state.orbSeed;
    }

    const HueWheel hues(*state.inData, base.color);
    std::vector<ElementSettings> elements;
    for (int left = Truncate(object.Slider(Param::NumberOfObjects)); left > 0; --left)
        elements.push_back(NextElement(state, base, hues));
    return elements;
}

// Orbs are dust on the lens: they stay where they are in the frame, and show where the light is near.
std::vector<ElementSettings> ScatterOrbs(RendererState& state, const ElementSettings& base) {
    std::vector<ElementSettings> orbs = ScatterElements(state, base);
    const float radius = Percent(*base.object, Param::IlluminationRadius) * state.perspectiveFactor;
    // Avoids the division by zero below. The orbs have been scattered by now, so orbSeed is stored
    // even if nothing is lit.
    if (radius == 0) return {};

    const Vec2 offset = PercentPoint(*base.object, Param::Offset);
    for (ElementSettings& orb : orbs) {
        const Vec2 moved = orb.elementOffset + offset;
        // Wraps an orb that the offset pushes out of the frame back in on the other side. 0.4 +
        // 0.3 = 0.7 has the remainder -0.3, which becomes position 0.2.
        const Vec2 position = Vec2{std::remainder(moved.x, 1.0f), std::remainder(moved.y, 1.0f)} + 0.5f;
        // Falls off linearly: full at the light, half at half the radius, and 0 from the radius
        // outwards.
        Dim(orb, std::max(0.0f, 1 - Length(state.lightPos - position) / radius));
        // PoseElement adds elementOffset to the object's position, so the parts that would move
        // the orb are taken off here.
        orb.elementOffset = position - (offset + state.flareCenter);
    }
    return orbs;
}

}  // namespace

std::vector<ElementSettings> LayoutElements(RendererState& state, const LensObject& object) {
    ElementSettings base = BaseElement(state, object);
    // Done before the scattering, so that all the copies inherit the dimmed values.
    Dim(base, MatteFactor(state, base));
    switch (object.type) {
    case LensObjectType::MultiIris: return ScatterElements(state, base);
    case LensObjectType::LensOrbs: return ScatterOrbs(state, base);
    default: return {SingleElement(base)};
    }
}

std::optional<ElementPose> PoseElement(const RendererState& state, ElementSettings& element) {
    const Vec2 position = ObjectPosition(state, element) + element.elementOffset;
    // Must come before the calls to Triggered and the checks of size and brightness, which work
    // with the trigger's result.
    TriggerValue(state, element, position);
    const Outline outline = {.thickness = element.borderThick,
                             .feathering = element.borderSmooth,
                             .intensity = element.Triggered(element.borderIntensity, element.outlineOffset)};
    if (element.size.x <= 0 || element.size.y <= 0) return std::nullopt;
    // A dark element is still drawn if its outline shows.
    if (element.brightness <= 0 && !outline.Shows()) return std::nullopt;

    // An element faces its target with its -x axis.
    float angle = element.Triggered(element.rotation, element.rotationOffset);
    if (const auto towards = AngleTowards(state, position, element.autoRotate)) angle += kPi / 2 - *towards;

    // A convex lens squeezes and shears what lies towards its edge.
    const Vec2 offCenter = position - 0.5f;
    // With convex at 1, an element centred on the right edge is 0.5 off centre and shrinks to 0.75
    // of its width, keeping its height.
    const Vec2 squeeze =
        Vec2{1, 1} - Vec2{std::abs(offCenter.x), std::abs(offCenter.y)} * 0.5f * element.convex;
    // A product of both distances, so there is no shear on the frame's centre lines. In the corner
    // (1, 1), with convex at 1, it is -0.25.
    const float shear = -offCenter.x * element.convex * offCenter.y;

    return ElementPose{.place = {position, Rotation(-angle), element.aspectRatio, shear},
                       .scale = element.size * squeeze,
                       .completion = PlaceCompletion(state, element, element, position, angle,
                                                     /*followed=*/element.rotation),
                       .outline = outline};
}
