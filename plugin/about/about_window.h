// The host's about command.
#pragma once

#include "hostapi/effect.h"

// Returns once the user has closed the About window, and the System Info window if that was opened.
PF_Err ShowAbout(const PF_InData& in);
