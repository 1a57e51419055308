// How an object is turned and set into the frame, and which way its circular completion opens.
//
// An object's own frame is measured in frame heights, and a direction in it from +y towards +x.
#pragma once

#include <cmath>
#include <optional>

#include "render/objects/settings.h"

inline Vec2 Direction(float angle) {
    return {std::sin(angle), std::cos(angle)};
}

// The direction a quarter turn further on.
constexpr Vec2 Sideways(Vec2 v) {
    return {v.y, -v.x};
}

// The unit vector; +y for the origin.
inline Vec2 DirectionOf(Vec2 v) {
    const float length = Length(v);
    return length > 0 ? v / length : Vec2{0, 1};
}

// How far a direction is from +y, either way round: 0 to pi.
inline float AngleFromUp(float angle) {
    return std::abs(std::remainder(angle, 2 * kPi));
}

// From an object's own frame to normalised frame coordinates.
struct Placement {
    Vec2 position;
    Rotation rotation;
    float aspectRatio;
    float shear = 0;

    Vec2 operator()(Vec2 point) const {
        const Vec2 turned = rotation(point);
        return Vec2{turned.y * shear + turned.x * aspectRatio, turned.y} + position;
    }
};

// "Rotation", with the flare's own unless the object ignores that.
float ObjectRotation(const RendererState& state, const LensObject& object);

// Radians that turn the +y axis of an object at `position` to face the target. Nothing without a target, or
// when the two coincide.
std::optional<float> AngleTowards(const RendererState& state, Vec2 position, AutoRotate target);

// The rotation of a Glow or a Streak that is at `angle` before the trigger and "Auto Rotate".
float GlowAngle(const RendererState& state, const ObjectSettings& settings, Vec2 position, float angle);

// The rotation of a family of rays, which turn the other way: their frame is turned by minus this.
float RayAngle(const RendererState& state, const ObjectSettings& settings, Vec2 position, float angle);

// The "Circular Completion" group. The defaults show the whole circle.
struct CompletionSettings {
    float completion = 3.2f;
    float compSoft = 1;
    float compRotation = 0;
    AutoRotateCompletion autoRotateCompletion = AutoRotateCompletion::None;
};

CompletionSettings ReadCompletion(const LensObject& object);

// The completion of an object whose frame is turned by minus `angle`. The opening stays put while the object
// turns, except for the part `followed` of that angle when it is set to follow the object's rotation.
Completion PlaceCompletion(const RendererState& state, const ObjectSettings& settings,
                           const CompletionSettings& group, Vec2 position, float angle, float followed);
