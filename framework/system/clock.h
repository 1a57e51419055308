// The wall clock, and Windows file times: counts of 100 ns since 1601 UTC.
#pragma once

#include <windows.h>

#include <bit>
#include <cstdint>

inline int64_t ToUnixSeconds(FILETIME time) {
    constexpr int64_t kCountsPerSecond = 10'000'000;
    constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;
    return std::bit_cast<int64_t>(time) / kCountsPerSecond - kSecondsFrom1601To1970;
}

// Milliseconds since 1601 UTC, with a fraction; for measuring elapsed time.
inline double CurrentTimeMs() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return static_cast<double>(std::bit_cast<int64_t>(now)) * 0.0001;
}
