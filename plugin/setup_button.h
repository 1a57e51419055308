// The "Flare Setup" button in the host's effect controls, which opens the editor.
#pragma once

#include "hostapi/drawing.h"
#include "hostapi/effect.h"

// Fails only when an edited flare could not be stored; nothing else is worth the host's error dialog.
PF_Err HandleEvent(const PF_InData& in, PF_EventExtra& event);

// For global setdown.
void ReleaseSetupButtonImage(const PF_InData& in);
