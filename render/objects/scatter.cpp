/*
 * Seeds and shapes the random draws through the shared gRandomState, so seeding must precede the
 * draws.
 */
#include "render/objects/scatter.h"

#include <cmath>

int32_t ObjectSeed(const RendererState& state, const LensObject& object) {
    return AddSeeds(Truncate(object.Slider(Param::Seed)), state.seed);
}

void SeedRandom(const RendererState& state, const LensObject& object, int skipped) {
    gRandomState = ObjectSeed(state, object);
    for (int i = 0; i < skipped; ++i) NextRandom();
}

Animation::Animation(const RendererState& state, const LensObject& object)
    : amount_(Percent(object, Param::AnimationAmount)) {
    // With animation off the phase stays 0, yet NextWave still takes its two draws, so the later
    // ones keep their values.
    if (object.Checked(Param::EnableAnimation))
        phase_ = object.Slider(Param::AnimationSpeed) * 0.05f * state.timeSeconds + state.evolution;
}

float Animation::NextWave(float depth) const {
    const float speed = NextFraction() / 2 + 0.5f;
    const float start = NextRandom() * 0.00018768884f;
    return Mix(1.0f, (std::sin(start + speed * phase_) + 1) / 2, depth * amount_);
}

RaySpacing::RaySpacing(const LensObject& object)
    : count_(Truncate(object.Slider(Param::Complexity))),
      orientation_(-Radians(object.Slider(Param::ShapeOrientation))),
      jitter_(Percent(object, Param::SpacingRandom)) {}

float RaySpacing::NextAngle(int ray) const {
    // Four rays without jitter lie at 0, pi/2, pi and 3pi/2 from the orientation. Full jitter
    // moves a ray up to half a turn either way.
    return (NextRandom() * 0.00019175345f - kPi) * jitter_ + ray * 2 * kPi / count_ + orientation_;
}
