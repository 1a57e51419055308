/*
 * Works out angles in radians: how far an object is turned, how far it must turn to face the light
 * or the flare's centre, and where its completion opens. AngleTowards supplies the automatic part
 * of all of these. The trigger has to be applied to the settings first, because Triggered reads
 * the triggerValue that this leaves there.
 */
#include "render/objects/placement.h"

namespace {

float AutoRotation(const RendererState& state, const ObjectSettings& settings, Vec2 position) {
    return AngleTowards(state, position, settings.object->Choice<AutoRotate>(Param::AutoRotate)).value_or(0);
}

}  // namespace

float ObjectRotation(const RendererState& state, const LensObject& object) {
    const float flareRotation = object.Checked(Param::IgnoreGlobalRotation) ? 0 : state.flareRotation;
    return flareRotation + Radians(object.Slider(Param::Rotation));
}

std::optional<float> AngleTowards(const RendererState& state, Vec2 position, AutoRotate target) {
    if (target != AutoRotate::ToLight && target != AutoRotate::ToCenter) return std::nullopt;
    // Grouped as in ObjectPosition, so that an object on the light is exactly on it.
    const Vec2 goal =
        (target == AutoRotate::ToLight ? state.lightPos : state.flareCenter) - state.frameOffset;
    const Vec2 away = position - goal;
    if (away == Vec2{}) return std::nullopt;
    // For an object displaced from its goal along +y alone, atan2 gives 0 and the result is -pi,
    // the half turn that points +y back at the goal. Scaling y by the aspect measures both parts
    // in frame widths.
    return -kPi - std::atan2(away.x, away.y * state.aspect);
}

float GlowAngle(const RendererState& state, const ObjectSettings& settings, Vec2 position, float angle) {
    return settings.Triggered(angle, settings.rotationOffset) + AutoRotation(state, settings, position);
}

float RayAngle(const RendererState& state, const ObjectSettings& settings, Vec2 position, float angle) {
    // Subtracted where GlowAngle adds, because the caller turns the frame by minus the result.
    return settings.Triggered(angle, settings.rotationOffset) - AutoRotation(state, settings, position);
}

CompletionSettings ReadCompletion(const LensObject& object) {
    // 0 degrees falls just short of nothing, and 360 reaches just past half a turn each way.
    CompletionSettings group = {.completion = object.Slider(Param::Completion) * 0.008988446f - 0.065f,
                                .compSoft = object.Slider(Param::CompletionFeathering) * 0.0099f + 0.01f,
                                .compRotation = Radians(object.Slider(Param::CompletionRotation))};
    // A type without this parameter keeps the default, None.
    if (object.Has(Param::AutoRotateCompletion))
        group.autoRotateCompletion = object.Choice<AutoRotateCompletion>(Param::AutoRotateCompletion);
    return group;
}

Completion PlaceCompletion(const RendererState& state, const ObjectSettings& settings,
                           const CompletionSettings& group, Vec2 position, float angle, float followed) {
    const auto towards = [&](AutoRotate target) { return AngleTowards(state, position, target).value_or(0); };
    switch (group.autoRotateCompletion) {
    // When `followed` equals `angle` the two cancel, which leaves compRotation alone and lets the
    // opening turn with the object.
    case AutoRotateCompletion::ObjectRotation: angle -= followed; break;
    case AutoRotateCompletion::ToLight: angle += towards(AutoRotate::ToLight); break;
    case AutoRotateCompletion::ToCenter: angle += towards(AutoRotate::ToCenter); break;
    default: break;
    }
    return {.reach = settings.Triggered(group.completion, settings.completionOffset),
            .softness = group.compSoft,
            .offset = angle + group.compRotation};
}
