// The host's basic types: error codes, handles, fixed-point numbers, pixels and pixel buffers.
//
// The headers of this folder that declare PF_, AEGP_, SP and DRAWBOT names stand in for the host's
// SDK. Product code depends on these names only, never on a field's offset or a function's place.
#pragma once

#include <cstdint>

using PF_Err = int32_t;
enum : PF_Err {
    PF_Err_NONE = 0,
    PF_Err_OUT_OF_MEMORY = 4,
    PF_Err_INTERNAL_STRUCT_DAMAGED = 512,
    PF_Err_INVALID_INDEX = 513,
    PF_Err_BAD_CALLBACK_PARAM = 516,
    PF_Interrupt_CANCEL = 517,
};

using PF_Boolean = uint8_t;
using PF_Handle = void**;                    // a block of the host's memory
using PF_ProgPtr = struct PF_ProgressInfo*;  // the effect instance that a command is for
using PF_Fixed = int32_t;                    // 16.16

struct PF_RationalScale {
    int32_t num;
    uint32_t den;
};

// Right and bottom lie outside.
struct PF_LRect {
    int32_t left, top, right, bottom;
};
using PF_Rect = PF_LRect;

constexpr int PF_MAX_CHAN8 = 255;
constexpr int PF_MAX_CHAN16 = 32768;

struct PF_Pixel {
    uint8_t alpha, red, green, blue;
};
using PF_Pixel8 = PF_Pixel;

struct PF_Pixel16 {
    uint16_t alpha, red, green, blue;
};

struct PF_PixelFloat {
    float alpha, red, green, blue;
};

// A picture, rows from top to bottom. Its pixel type follows from the bit depth of the render.
struct PF_LayerDef {
    PF_Pixel* data;
    int32_t rowbytes;
    int32_t width;
    int32_t height;
};
using PF_EffectWorld = PF_LayerDef;
