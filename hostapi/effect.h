// The effect interface: the entry function's signature and the records that come with every command.
#pragma once

#include <cstdint>

#include "hostapi/sampling.h"
#include "hostapi/types.h"

using PF_Cmd = int32_t;
enum : PF_Cmd {
    PF_Cmd_ABOUT = 0,
    PF_Cmd_GLOBAL_SETUP = 1,
    PF_Cmd_GLOBAL_SETDOWN = 3,
    PF_Cmd_PARAMS_SETUP = 4,
    PF_Cmd_SEQUENCE_SETUP = 5,
    PF_Cmd_SEQUENCE_RESETUP = 6,
    PF_Cmd_SEQUENCE_SETDOWN = 8,
    PF_Cmd_DO_DIALOG = 9,
    PF_Cmd_UPDATE_PARAMS_UI = 14,
    PF_Cmd_EVENT = 15,
    PF_Cmd_QUERY_DYNAMIC_FLAGS = 18,
    PF_Cmd_ARBITRARY_CALLBACK = 22,
    PF_Cmd_SMART_PRE_RENDER = 23,
    PF_Cmd_SMART_RENDER = 24,
};

using PF_OutFlags = int32_t;
enum : PF_OutFlags {
    PF_OutFlag_WIDE_TIME_INPUT = 1 << 1,  // reads frames of other times
    PF_OutFlag_NON_PARAM_VARY = 1 << 2,   // the picture changes with time alone
    PF_OutFlag_PIX_INDEPENDENT = 1 << 10,
    PF_OutFlag_CUSTOM_UI = 1 << 15,
    PF_OutFlag_DEEP_COLOR_AWARE = 1 << 25,
    PF_OutFlag_SEND_UPDATE_PARAMS_UI = 1 << 26,
};

using PF_OutFlags2 = int32_t;
enum : PF_OutFlags2 {
    PF_OutFlag2_SUPPORTS_QUERY_DYNAMIC_FLAGS = 1 << 0,
    PF_OutFlag2_I_USE_3D_CAMERA = 1 << 1,
    PF_OutFlag2_I_USE_3D_LIGHTS = 1 << 2,
    PF_OutFlag2_PARAM_GROUP_START_COLLAPSED_FLAG = 1 << 3,
    PF_OutFlag2_SUPPORTS_SMART_RENDER = 1 << 10,
    PF_OutFlag2_FLOAT_COLOR_AWARE = 1 << 12,
    PF_OutFlag2_SUPPORTS_THREADED_RENDERING = 1 << 27,
    PF_OutFlag2_MUTABLE_RENDER_SEQUENCE_DATA_SLOWER = 1 << 28,
};

struct PF_ParamDef;
using PF_ParamIndex = int32_t;  // 0 is the effect's input layer

enum : int32_t { PF_CustomEFlag_EFFECT = 1 << 2 };  // the effect-controls window
struct PF_CustomUIInfo {
    int32_t events;
};

struct PF_InteractCallbacks {
    PF_Err (*checkout_param)(PF_ProgPtr effect, PF_ParamIndex index, int32_t time, int32_t step,
                             uint32_t scale, PF_ParamDef* param);
    PF_Err (*checkin_param)(PF_ProgPtr effect, PF_ParamDef* param);
    PF_Err (*add_param)(PF_ProgPtr effect, PF_ParamIndex index, PF_ParamDef* param);  // -1 appends
    PF_Err (*progress)(PF_ProgPtr effect, int32_t current, int32_t total);
    PF_Err (*register_ui)(PF_ProgPtr effect, PF_CustomUIInfo* info);
};

enum PF_PlatDataID : int32_t { PF_PlatData_MAIN_WND };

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
    // A null rectangle stands for the whole picture.
    PF_Err (*copy)(PF_ProgPtr effect, PF_EffectWorld* source, PF_EffectWorld* target, PF_Rect* sourceRect,
                   PF_Rect* targetRect);
    PF_Err (*get_platform_data)(PF_ProgPtr effect, PF_PlatDataID which, void* data);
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
    PF_InteractCallbacks inter;
    PF_Handle sequence_data;

    // The layer's own time, of which `time_scale` units make a second.
    int32_t current_time;
    int32_t time_step;
    int32_t local_time_step;
    uint32_t time_scale;

    int32_t width;  // of the layer, at full resolution
    int32_t height;
    int32_t output_origin_x;  // where the output buffer's top left corner lies in the layer
    int32_t output_origin_y;
    PF_RationalScale downsample_x;
    PF_RationalScale downsample_y;
    PF_RationalScale pixel_aspect_ratio;
};

struct PF_OutData {
    uint32_t my_version;
    int32_t num_params;
    PF_Handle sequence_data;
    PF_OutFlags out_flags;
    PF_OutFlags2 out_flags2;
};

using PF_EntryPoint = PF_Err (*)(PF_Cmd command, PF_InData* in, PF_OutData* out, PF_ParamDef* params[],
                                 PF_LayerDef* output, void* extra);
