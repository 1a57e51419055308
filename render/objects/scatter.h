// The random draws that the families share. Saved flares depend on their number and order, so a function
// that draws is never called twice in one expression.
#pragma once

#include "render/objects/settings.h"
#include "render/random.h"

// "Random Seed" with the flare's seed.
int32_t ObjectSeed(const RendererState& state, const LensObject& object);

// Seeds the generator with the object's seed and passes over its first draws.
void SeedRandom(const RendererState& state, const LensObject& object, int skipped = 0);

// From 0 to 1.
inline float NextFraction() {
    return NextRandom() / float{kLargestRandom};
}

// From -1 to 1.
inline float NextSigned() {
    return 2 * NextFraction() - 1;
}

// A factor from 1 down to 1 - `amount`. The two draw alike, but one falls where the other rises.
inline float NextReduction(float amount) {
    return 1 - NextFraction() * amount;
}

inline float NextShare(float amount) {
    return Mix(1.0f, NextFraction(), amount);
}

// The "Animation Controls" at the frame's time. Every wave takes two draws, its speed and its start.
class Animation {
public:
    Animation(const RendererState& state, const LensObject& object);

    // A factor that swings between 1 and 1 - `depth` x "Amount".
    float NextWave(float depth = 1) const;

private:
    float phase_ = 0;
    float amount_;
};

// Rays spread round the circle from "Shape Orientation", displaced by "Spacing Random".
class RaySpacing {
public:
    explicit RaySpacing(const LensObject& object);

    int Count() const { return count_; }
    float NextAngle(int ray) const;

private:
    int count_;
    float orientation_;
    float jitter_;
};
