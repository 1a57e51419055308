// The power function of the CPU path: two table reads in place of a library call.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "render/float4.h"

extern std::array<float, 1 << 14> gLogTable;    // log2 of a mantissa, by its top 14 bits
extern std::array<int32_t, 1 << 18> gExpTable;  // the mantissa bits of 2 to a fraction, by its top 18 bits

void FillFastPowTables();

// x to the y, for x > 0. Results stay between 2^-64 and 2^64, whatever comes in, so that sums and
// products of them are still finite.
inline Float4 FastPow(Float4 x, Float4 y) {
    using Bits4 = int32_t __attribute__((vector_size(16)));
    constexpr int kMantissaBits = 23;
    constexpr int kBias = 127;
    constexpr float kLargestExponent = 64;

    const auto bits = std::bit_cast<Bits4>(x);
    const Bits4 m = (bits >> 9) & 0x3FFF;
    const Float4 exponent = __builtin_convertvector(((bits >> kMantissaBits) & 0xFF) - kBias, __m128);
    const Float4 log = exponent + Float4(gLogTable[m[0]], gLogTable[m[1]], gLogTable[m[2]], gLogTable[m[3]]);

    const Float4 power = Clamp(log * y, -kLargestExponent, kLargestExponent);
    const Bits4 fixed = __builtin_convertvector(((power + kBias) * (1 << kMantissaBits)).lanes, Bits4);
    const Bits4 f = (fixed >> 5) & 0x3FFFF;
    const Bits4 mantissa = {gExpTable[f[0]], gExpTable[f[1]], gExpTable[f[2]], gExpTable[f[3]]};
    return std::bit_cast<Float4>((fixed & 0x7F800000) | mantissa);
}

inline float FastPow(float x, float y) {
    return FastPow(Float4(x), Float4(y))[0];
}
