// The effect interface: the entry function's signature and the records that come with every command.
#pragma once

#include <cstdint>

#include "hostapi/sampling.h"
#include "hostapi/types.h"

using PF_Cmd = int32_t;

// Hue in degrees, then lightness and saturation from 0 to 1.
using PF_HLS_Pixel = PF_Fixed[3];

struct PF_ColorCallbacks {
    PF_Err (*RGBtoHLS)(PF_ProgPtr effect, PF_Pixel* rgb, PF_HLS_Pixel hls);
    PF_Err (*HLStoRGB)(PF_ProgPtr effect, PF_HLS_Pixel hls, PF_Pixel* rgb);
};

struct PF_UtilCallbacks {
    PF_Handle (*host_new_handle)(uint64_t size);  // null when there is no memory
    void* (*host_lock_handle)(PF_Handle handle);  // null when it cannot be locked
    void (*host_unlock_handle)(PF_Handle handle);
    void (*host_dispose_handle)(PF_Handle handle);
    PF_Sampler<PF_Pixel> subpixel_sample;
    PF_Sampler<PF_Pixel> area_sample;
    PF_ColorCallbacks colorCB;
};

// Hands out the host's other function tables by name and version.
struct SPBasicSuite {
    PF_Err (*AcquireSuite)(const char* name, int version, const void** suite);
    PF_Err (*ReleaseSuite)(const char* name, int version);
};

struct PF_InData {
    PF_UtilCallbacks* utils;
    SPBasicSuite* pica_basicP;
    PF_ProgPtr effect_ref;
};

struct PF_OutData;
struct PF_ParamDef;

using PF_EntryPoint = PF_Err (*)(PF_Cmd command, PF_InData* in, PF_OutData* out, PF_ParamDef* params[],
                                 PF_LayerDef* output, void* extra);
