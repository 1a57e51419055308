// The effect's parameters as the host holds them, and the callbacks of arbitrary data.
#pragma once

#include "hostapi/effect.h"

enum PF_ParamType : int32_t {
    PF_Param_LAYER,
    PF_Param_ANGLE,
    PF_Param_CHECKBOX,
    PF_Param_COLOR,
    PF_Param_POINT,
    PF_Param_POPUP,
    PF_Param_NO_DATA,
    PF_Param_FLOAT_SLIDER,
    PF_Param_ARBITRARY_DATA,
    PF_Param_PATH,
    PF_Param_GROUP_START,
    PF_Param_GROUP_END,
};

using PF_ParamFlags = int32_t;
enum : PF_ParamFlags {
    PF_ParamFlag_CANNOT_TIME_VARY = 1 << 1,
    PF_ParamFlag_START_COLLAPSED = 1 << 5,
    PF_ParamFlag_SUPERVISE = 1 << 6,
};

using PF_ParamUIFlags = int32_t;
enum : PF_ParamUIFlags {
    PF_PUI_CONTROL = 1 << 1,    // the effect draws the control itself
    PF_PUI_NO_ECW_UI = 1 << 3,  // not shown in the effect-controls window
};

enum : int16_t { PF_ValueDisplayFlag_PERCENT = 1 << 0 };

using PF_ArbitraryH = PF_Handle;
using PF_PathID = uint32_t;
constexpr PF_PathID PF_PathID_NONE = 0;

// In degrees.
struct PF_AngleDef {
    PF_Fixed value, dephault;
};

struct PF_CheckBoxDef {
    int32_t value;
    PF_Boolean dephault;
    union {
        const char* nameptr;  // the text beside the box
    } u;
};

struct PF_ColorDef {
    PF_Pixel value, dephault;
};

// Values are in pixels at the current resolution, defaults in percent of the layer.
struct PF_PointDef {
    PF_Fixed x_value, y_value;
    PF_Fixed x_dephault, y_dephault;
};

// Choices count from 1.
struct PF_PopupDef {
    int32_t value;
    int16_t num_choices, dephault;
    union {
        const char* namesptr;  // "A|B|C"
    } u;
};

struct PF_FloatSliderDef {
    double value;
    float valid_min, valid_max;
    float slider_min, slider_max;
    float dephault;
    int16_t precision;  // decimals shown
    int16_t display_flags;
    float curve_tolerance;
};

struct PF_ArbitraryDef {
    int16_t id;
    PF_ArbitraryH dephault;  // the host's from add_param on
    PF_ArbitraryH value;
    void* refconPV;
};

struct PF_PathDef {
    PF_PathID path_id;
};

// A layer or path parameter that is declared with zeros names none.
struct PF_ParamDef {
    union {
        int32_t id;  // by which projects store the parameter
    } uu;
    PF_ParamUIFlags ui_flags;
    int16_t ui_width, ui_height;
    PF_ParamType param_type;
    char name[32];
    PF_ParamFlags flags;
    union {
        PF_LayerDef ld;
        PF_AngleDef ad;
        PF_CheckBoxDef bd;
        PF_ColorDef cd;
        PF_PointDef td;
        PF_PopupDef pd;
        PF_FloatSliderDef fs_d;
        PF_ArbitraryDef arb_d;
        PF_PathDef path_d;
    } u;
};

struct A_FloatPoint {
    double x, y;
};

struct PF_PointParamSuite {
    PF_Err (*PF_GetFloatingPointValueFromPointDef)(PF_ProgPtr effect, const PF_ParamDef* point,
                                                   A_FloatPoint* value);
};

enum PF_FunctionSelector : int32_t {
    PF_Arbitrary_NEW_FUNC,
    PF_Arbitrary_DISPOSE_FUNC,
    PF_Arbitrary_COPY_FUNC,
    PF_Arbitrary_FLAT_SIZE_FUNC,
    PF_Arbitrary_FLATTEN_FUNC,
    PF_Arbitrary_UNFLATTEN_FUNC,
    PF_Arbitrary_INTERP_FUNC,
    PF_Arbitrary_COMPARE_FUNC,
    PF_Arbitrary_PRINT_SIZE_FUNC,
    PF_Arbitrary_PRINT_FUNC,
    PF_Arbitrary_SCAN_FUNC,
};

struct PF_ArbParamsExtra {
    PF_FunctionSelector which_function;
    union {
        struct {
            PF_ArbitraryH* arbPH;
        } new_func_params;
        struct {
            PF_ArbitraryH arbH;
        } dispose_func_params;
        struct {
            PF_ArbitraryH src_arbH;
            PF_ArbitraryH* dst_arbPH;
        } copy_func_params;
        struct {
            PF_ArbitraryH arbH;
            uint32_t* flat_data_sizePLu;
        } flat_size_func_params;
        struct {
            PF_ArbitraryH arbH;
            uint32_t buf_sizeLu;
            void* flat_dataPV;
        } flatten_func_params;
        struct {
            uint32_t buf_sizeLu;
            const void* flat_dataPV;
            PF_ArbitraryH* arbPH;
        } unflatten_func_params;
    } u;
};
