// Brightness that varies at random over time, as the "Flicker" group sets it.
#pragma once

#include "hostapi/effect.h"

// The percentage to add at the current time; the same for the same seed and time. Draws from the renderer's
// generator, so the caller holds gHostLock. A failure of the host throws HostError.
float ComputeFlicker(const PF_InData& in, int32_t seed);
