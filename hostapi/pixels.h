// Reaching the pixels of a host picture, and the host's fixed-point numbers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>

#include "hostapi/types.h"

template <typename Pixel>
std::span<Pixel> WorldRow(const PF_EffectWorld& world, int y) {
    std::byte* row = reinterpret_cast<std::byte*>(world.data) + ptrdiff_t{y} * world.rowbytes;
    return {reinterpret_cast<Pixel*>(row), static_cast<size_t>(world.width)};
}

// Calls `visit` with a pixel of the type that `bitDepth` (8, 16 or 32) stands for.
template <typename Visitor>
decltype(auto) WithPixelType(int bitDepth, Visitor&& visit) {
    switch (bitDepth) {
    case 32: return visit(PF_PixelFloat{});
    case 16: return visit(PF_Pixel16{});
    default: return visit(PF_Pixel{});
    }
}

// The channel value of white.
template <typename Pixel>
inline constexpr float kWhite = 1;
template <>
inline constexpr float kWhite<PF_Pixel> = PF_MAX_CHAN8;
template <>
inline constexpr float kWhite<PF_Pixel16> = PF_MAX_CHAN16;

constexpr double kFixedOne = 65536;

constexpr double FromFixed(PF_Fixed value) {
    return value / kFixedOne;
}

// Truncates, and saturates where 16.16 cannot hold the value.
constexpr PF_Fixed ToFixed(double value) {
    using Limits = std::numeric_limits<PF_Fixed>;
    return static_cast<PF_Fixed>(
        std::max<double>(Limits::min(), std::min<double>(value * kFixedOne, Limits::max())));
}
