/*
 * Fills the two tables that FastPow reads, so it must run before the first FastPow; until then
 * both hold zeros.
 */
#include "render/fast_pow.h"

#include <algorithm>
#include <cmath>

std::array<float, 1 << 14> gLogTable;
std::array<int32_t, 1 << 18> gExpTable;

void FillFastPowTables() {
    constexpr int32_t kMantissaOne = 1 << 23;
    constexpr float kLog2OfE = 1.442695f;

    // Each entry stands for the middle of its interval.
    for (size_t i = 0; i < gExpTable.size(); ++i) {
        const float power = std::exp2((i + 0.5f) / gExpTable.size());
        // The cap keeps the entry within 23 bits, clear of the exponent that FastPow joins to it.
        gExpTable[i] = std::min(static_cast<int32_t>((power - 1) * kMantissaOne), kMantissaOne - 1);
    }
    for (size_t i = 0; i < gLogTable.size(); ++i)
        gLogTable[i] = std::log(1 + (i + 0.5f) / gLogTable.size()) * kLog2OfE;
}
