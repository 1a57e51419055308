// What the host application offers beside the project.
#pragma once

#include "hostapi/types.h"

using PF_ContextH = struct PF_Context**;  // one of the host's windows, during a custom-UI event

struct PF_AppSuite {
    PF_Err (*PF_IsRenderEngine)(PF_Boolean* withoutUserInterface);
    PF_Err (*PF_InvalidateRect)(PF_ContextH context, const PF_Rect* area);
    // PF_Interrupt_CANCEL when the user cancels.
    PF_Err (*PF_AppColorPickerDialog)(const char* title, const PF_PixelFloat* color,
                                      PF_Boolean convertFromWorkingSpace, PF_PixelFloat* picked);
};
