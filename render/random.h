// The one pseudo-random generator. Saved flares depend on its exact sequence, and on the order of draws.
#pragma once

#include <cstdint>

constexpr int32_t kLargestRandom = 0x7FFF;

// Whoever draws seeds it first.
inline int32_t gRandomState = 0;

// From 0 to kLargestRandom.
inline int32_t NextRandom() {
    gRandomState = static_cast<int32_t>(static_cast<uint32_t>(gRandomState) * 214013 + 2531011);
    return (gRandomState >> 16) & kLargestRandom;
}

// Seeds wrap around.
constexpr int32_t AddSeeds(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
