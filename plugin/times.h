// Arithmetic on the host's times, in 64 bits so that no scale overflows it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "hostapi/project.h"

// In units of which `scale` make a second; truncated.
inline int64_t InScale(A_Time time, uint32_t scale) {
    return time.scale ? int64_t{time.value} * scale / time.scale : 0;
}

inline int32_t ToHostTime(int64_t time) {
    return static_cast<int32_t>(std::clamp<int64_t>(time, INT32_MIN, INT32_MAX));
}
