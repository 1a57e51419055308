// Running the flare editor on the effect's stored flare.
#pragma once

#include "hostapi/effect.h"

// Returns when the editor has closed, with the host's error if an edited flare could not be stored. A
// failure that keeps the editor from opening throws HostError.
PF_Err DoDialog(const PF_InData& in);
