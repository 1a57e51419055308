// Custom controls in the effect-controls window: their events, and the host's drawing interface.
#pragma once

#include "hostapi/app.h"

enum PF_EventType : int32_t { PF_Event_DO_CLICK = 2, PF_Event_DRAG, PF_Event_DRAW };

using PF_EventOutFlags = int32_t;
enum : PF_EventOutFlags { PF_EO_HANDLED_EVENT = 1 << 0, PF_EO_UPDATE_NOW = 1 << 3 };

// For a click and for the drags that follow it.
struct PF_DoClickEventInfo {
    PF_Boolean send_drag;  // set by the plug-in
    PF_Boolean last_time;  // the button has been released
};

struct PF_EventExtra {
    PF_ContextH contextH;
    PF_EventType e_type;
    union {
        PF_DoClickEventInfo do_click;
    } u;
    struct {
        PF_Rect current_frame;
    } effect_win;
    PF_EventOutFlags evt_out_flags;
};

using DRAWBOT_DrawRef = struct DRAWBOT_Draw*;
using DRAWBOT_SupplierRef = struct DRAWBOT_Supplier*;
using DRAWBOT_SurfaceRef = struct DRAWBOT_Surface*;

// What a supplier makes; each is given back as a DRAWBOT_ObjectRef.
using DRAWBOT_ObjectRef = struct DRAWBOT_Object*;
using DRAWBOT_ImageRef = struct DRAWBOT_Image*;
using DRAWBOT_PenRef = struct DRAWBOT_Pen*;
using DRAWBOT_PathRef = struct DRAWBOT_Path*;

struct DRAWBOT_PointF32 {
    float x, y;
};

struct DRAWBOT_RectF32 {
    float left, top, width, height;
};

struct DRAWBOT_ColorRGBA {
    float red, green, blue, alpha;
};

// Blue, green, red, and a byte that is ignored.
enum DRAWBOT_PixelLayout : int32_t { kDRAWBOT_PixelLayout_32BGR };
enum DRAWBOT_AntiAliasPolicy : int32_t { kDRAWBOT_AntiAliasPolicy_None };

struct PF_EffectCustomUISuite {
    PF_Err (*PF_GetDrawingReference)(PF_ContextH context, DRAWBOT_DrawRef* drawing);
};

struct DRAWBOT_DrawbotSuite {
    PF_Err (*GetSupplier)(DRAWBOT_DrawRef drawing, DRAWBOT_SupplierRef* supplier);
    PF_Err (*GetSurface)(DRAWBOT_DrawRef drawing, DRAWBOT_SurfaceRef* surface);
};

struct DRAWBOT_SupplierSuite {
    PF_Err (*NewImageFromBuffer)(DRAWBOT_SupplierRef supplier, int width, int height, int rowBytes,
                                 DRAWBOT_PixelLayout layout, const void* pixels, DRAWBOT_ImageRef* image);
    PF_Err (*NewPen)(DRAWBOT_SupplierRef supplier, const DRAWBOT_ColorRGBA* color, float width,
                     DRAWBOT_PenRef* pen);
    PF_Err (*NewPath)(DRAWBOT_SupplierRef supplier, DRAWBOT_PathRef* path);
    PF_Err (*ReleaseObject)(DRAWBOT_ObjectRef object);
};

struct DRAWBOT_SurfaceSuite {
    PF_Err (*DrawImage)(DRAWBOT_SurfaceRef surface, DRAWBOT_ImageRef image, const DRAWBOT_PointF32* origin,
                        float opacity);
    PF_Err (*SetAntiAliasPolicy)(DRAWBOT_SurfaceRef surface, DRAWBOT_AntiAliasPolicy policy);
    PF_Err (*StrokePath)(DRAWBOT_SurfaceRef surface, DRAWBOT_PenRef pen, DRAWBOT_PathRef path);
};

struct DRAWBOT_PathSuite {
    PF_Err (*AddRect)(DRAWBOT_PathRef path, const DRAWBOT_RectF32* rect);
};
