// Having the host render a project item, outside any render of the effect's own.
#pragma once

#include "hostapi/project.h"

using AEGP_RenderOptionsH = struct AEGP_RenderOptions*;
using AEGP_FrameReceiptH = struct AEGP_FrameReceipt*;
using AEGP_WorldH = struct AEGP_World*;

// Declares the function tables for getting a rendered frame of a project item. Options are made
// from the item and given a time, depth and reduction; rendering with them yields a receipt, the
// receipt a world, and the world a PF_EffectWorld whose pixels can be read. Options and receipt
// are separate objects, each with its own call to give it back.
enum AEGP_WorldType : int32_t { AEGP_WorldType_8 = 1, AEGP_WorldType_16, AEGP_WorldType_32 };

struct AEGP_RenderOptionsSuite {
    A_Err (*AEGP_NewFromItem)(AEGP_PluginID plugin, AEGP_ItemH item, AEGP_RenderOptionsH* options);
    A_Err (*AEGP_Dispose)(AEGP_RenderOptionsH options);
    A_Err (*AEGP_SetTime)(AEGP_RenderOptionsH options, A_Time time);
    // Takes the enumerator and not the number of bits: 16 bits per channel is passed as 2.
    A_Err (*AEGP_SetWorldType)(AEGP_RenderOptionsH options, AEGP_WorldType type);
    A_Err (*AEGP_SetDownsampleFactor)(AEGP_RenderOptionsH options, int16_t x, int16_t y);
};

using AEGP_RenderSuiteCheckForCancel = A_Err (*)(void* refcon, A_Boolean* cancel);

struct AEGP_RenderSuite {
    A_Err (*AEGP_RenderAndCheckoutFrame)(AEGP_RenderOptionsH options, AEGP_RenderSuiteCheckForCancel cancel,
                                         void* refcon, AEGP_FrameReceiptH* receipt);
    A_Err (*AEGP_CheckinFrame)(AEGP_FrameReceiptH receipt);
    // The world lasts until the frame is checked in.
    A_Err (*AEGP_GetReceiptWorld)(AEGP_FrameReceiptH receipt, AEGP_WorldH* world);
};

struct AEGP_WorldSuite {
    A_Err (*AEGP_FillOutPFEffectWorld)(AEGP_WorldH world, PF_EffectWorld* effectWorld);
};
