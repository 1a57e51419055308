// The host's project interfaces: compositions, their layers, and the streams of values that vary with time.
#pragma once

#include "hostapi/effect.h"

using A_Err = PF_Err;
using A_Boolean = uint8_t;

// An instant or a length in seconds is value divided by scale: value 50 at scale 25 is 2 seconds.
// Two times can be compared only once their scales are taken into account, since 1 at scale 2 and
// 12 at scale 24 are equal.
struct A_Time {
    int32_t value;
    uint32_t scale;  // units in a second
};

struct A_Ratio {
    int32_t num;
    uint32_t den;
};

// For row vectors: the last row is the translation.
struct A_Matrix4 {
    // The first index is the row, so the translation lies in mat[3][0] to mat[3][2], and mat[0] is
    // the horizontal axis that Camera::ApplyPixelAspect scales.
    double mat[4][4];
};

using AEGP_PluginID = int32_t;
using AEGP_CompH = struct AEGP_Comp*;
using AEGP_ItemH = struct AEGP_Item*;
using AEGP_LayerH = struct AEGP_Layer*;
using AEGP_EffectRefH = struct AEGP_EffectRef*;
using AEGP_StreamRefH = struct AEGP_StreamRef*;

using AEGP_LayerIDVal = int32_t;
// The value of a layer parameter that names no layer. EffectSite::FindLayer tests for it and
// returns null without asking the host.
constexpr AEGP_LayerIDVal AEGP_LayerIDVal_NONE = 0;

// Says which clock an A_Time argument is read on. The mode and the time have to be chosen
// together: EffectSite passes CompTime with its converted compTime.
enum AEGP_LTimeMode : int16_t { AEGP_LTimeMode_LayerTime, AEGP_LTimeMode_CompTime };

struct AEGP_UtilitySuite {
    A_Err (*AEGP_RegisterWithAEGP)(void* refcon, const char* name, AEGP_PluginID* id);
};

struct AEGP_PFInterfaceSuite {
    A_Err (*AEGP_GetEffectLayer)(PF_ProgPtr effect, AEGP_LayerH* layer);
    // The caller owns the new reference and gives it back through AEGP_DisposeEffect, which
    // EffectRef does.
    A_Err (*AEGP_GetNewEffectForEffect)(AEGP_PluginID plugin, PF_ProgPtr effect, AEGP_EffectRefH* reference);
    // Turns the effect's own time, given as a value and a scale, into the composition time that
    // the camera and layer calls expect.
    A_Err (*AEGP_ConvertEffectToCompTime)(PF_ProgPtr effect, int32_t time, uint32_t scale, A_Time* compTime);
    // Null when the composition is seen through its default camera.
    A_Err (*AEGP_GetEffectCamera)(PF_ProgPtr effect, const A_Time* compTime, AEGP_LayerH* camera);
    // Camera calls this before it knows whether a camera layer exists, and inverts the matrix to
    // go from world to camera space.
    A_Err (*AEGP_GetEffectCameraMatrix)(PF_ProgPtr effect, const A_Time* compTime, A_Matrix4* cameraToWorld,
                                        double* distanceToPlane, int16_t* planeWidth, int16_t* planeHeight);
};

struct AEGP_EffectSuite {
    A_Err (*AEGP_DisposeEffect)(AEGP_EffectRefH effect);
};

// From 0 to 1.
struct AEGP_ColorVal {
    double alphaF, redF, greenF, blueF;
};

// Nothing in the union tells which member is in force; that follows from the stream that was read.
// FindLayer reads layer_id because its parameter names a layer.
union AEGP_StreamVal {
    double one_d;
    AEGP_ColorVal color;
    AEGP_LayerIDVal layer_id;
    PF_Handle arbH;
};

struct AEGP_StreamValue {
    AEGP_StreamRefH streamH;
    AEGP_StreamVal val;
};

// Opacity and intensity are in percent.
enum AEGP_LayerStream : int32_t {
    AEGP_LayerStream_OPACITY,
    AEGP_LayerStream_INTENSITY,
    AEGP_LayerStream_COLOR,
};

// Acquisitions nest: first the stream, then a value of it. Each has its own dispose call, and the
// value is disposed of before its stream.
struct AEGP_StreamSuite {
    A_Err (*AEGP_GetNewEffectStreamByIndex)(AEGP_PluginID plugin, AEGP_EffectRefH effect, PF_ParamIndex index,
                                            AEGP_StreamRefH* stream);
    A_Err (*AEGP_DisposeStream)(AEGP_StreamRefH stream);
    A_Err (*AEGP_GetNewStreamValue)(AEGP_PluginID plugin, AEGP_StreamRefH stream, AEGP_LTimeMode mode,
                                    const A_Time* time, A_Boolean beforeExpressions, AEGP_StreamValue* value);
    A_Err (*AEGP_DisposeStreamValue)(AEGP_StreamValue* value);
    // Takes the same structure that AEGP_GetNewStreamValue filled, so a change is made by reading
    // a value, altering it and writing it back before it is disposed of.
    A_Err (*AEGP_SetStreamValue)(AEGP_PluginID plugin, AEGP_StreamRefH stream, AEGP_StreamValue* value);
    // Nothing to dispose of.
    A_Err (*AEGP_GetLayerStreamValue)(AEGP_LayerH layer, AEGP_LayerStream which, AEGP_LTimeMode mode,
                                      const A_Time* time, A_Boolean beforeExpressions, AEGP_StreamVal* value);
};

enum AEGP_DynStreamFlags : int32_t { AEGP_DynStreamFlag_HIDDEN = 1 << 1 };

struct AEGP_DynamicStreamSuite {
    A_Err (*AEGP_SetDynamicStreamFlag)(AEGP_StreamRefH stream, AEGP_DynStreamFlags flag, A_Boolean undoable,
                                       A_Boolean set);
};

using AEGP_LayerFlags = int32_t;
// Single bits to be tested with a mask, since a layer can have several at once. LAYER_IS_3D is
// 2048, so the flags do not fit in a byte.
enum : AEGP_LayerFlags {
    AEGP_LayerFlag_VIDEO_ACTIVE = 1 << 0,
    AEGP_LayerFlag_MOTION_BLUR = 1 << 3,
    AEGP_LayerFlag_LAYER_IS_3D = 1 << 11,
};

enum AEGP_ObjectType : int32_t { AEGP_ObjectType_AV, AEGP_ObjectType_LIGHT, AEGP_ObjectType_CAMERA };

constexpr int AEGP_MAX_LAYER_NAME_SIZE = 32;

struct AEGP_LayerSuite {
    A_Err (*AEGP_GetCompNumLayers)(AEGP_CompH comp, int32_t* count);
    A_Err (*AEGP_GetCompLayerByIndex)(AEGP_CompH comp, int32_t index, AEGP_LayerH* layer);
    A_Err (*AEGP_GetLayerFromLayerID)(AEGP_CompH comp, AEGP_LayerIDVal id, AEGP_LayerH* layer);
    A_Err (*AEGP_GetLayerParentComp)(AEGP_LayerH layer, AEGP_CompH* comp);
    A_Err (*AEGP_GetLayerSourceItem)(AEGP_LayerH layer, AEGP_ItemH* item);  // null when it has none
    // Each name takes AEGP_MAX_LAYER_NAME_SIZE bytes.
    A_Err (*AEGP_GetLayerName)(AEGP_LayerH layer, char* layerName, char* sourceName);
    A_Err (*AEGP_GetLayerFlags)(AEGP_LayerH layer, AEGP_LayerFlags* flags);
    A_Err (*AEGP_GetLayerObjectType)(AEGP_LayerH layer, AEGP_ObjectType* type);
    A_Err (*AEGP_GetLayerOffset)(AEGP_LayerH layer, A_Time* offset);
    A_Err (*AEGP_GetLayerInPoint)(AEGP_LayerH layer, AEGP_LTimeMode mode, A_Time* inPoint);
    A_Err (*AEGP_GetLayerDuration)(AEGP_LayerH layer, AEGP_LTimeMode mode, A_Time* duration);
    // Has no time mode, unlike the in point and the duration: the time is always composition time.
    A_Err (*AEGP_GetLayerToWorldXform)(AEGP_LayerH layer, const A_Time* compTime, A_Matrix4* layerToWorld);
};

using AEGP_CompFlags = int32_t;
// The same bit, 8, as AEGP_LayerFlag_MOTION_BLUR. Both flag types are plain int32_t, so the
// compiler will not notice if layer and composition flags are mixed up.
enum : AEGP_CompFlags { AEGP_CompFlag_ENABLE_MOTION_BLUR = 1 << 3 };

struct AEGP_CompSuite {
    A_Err (*AEGP_GetItemFromComp)(AEGP_CompH comp, AEGP_ItemH* item);
    A_Err (*AEGP_GetCompFlags)(AEGP_CompH comp, AEGP_CompFlags* flags);
    // Both in turns.
    A_Err (*AEGP_GetCompShutterAnglePhase)(AEGP_CompH comp, A_Ratio* angle, A_Ratio* phase);
};

// The item comes from AEGP_GetItemFromComp or AEGP_GetLayerSourceItem; the latter may give null,
// to be checked before asking here.
struct AEGP_ItemSuite {
    A_Err (*AEGP_GetItemDimensions)(AEGP_ItemH item, int32_t* width, int32_t* height);
    A_Err (*AEGP_GetItemPixelAspectRatio)(AEGP_ItemH item, A_Ratio* ratio);
};

// Under ORTHOGRAPHIC, Camera::Project leaves out the division by depth.
enum AEGP_CameraType : int32_t { AEGP_CameraType_PERSPECTIVE, AEGP_CameraType_ORTHOGRAPHIC };

struct AEGP_CameraSuite {
    A_Err (*AEGP_GetCameraType)(AEGP_LayerH camera, AEGP_CameraType* type);
};

enum AEGP_LightType : int32_t {
    AEGP_LightType_PARALLEL,
    AEGP_LightType_SPOT,
    AEGP_LightType_POINT,
    AEGP_LightType_AMBIENT,
};

struct AEGP_LightSuite {
    A_Err (*AEGP_GetLightType)(AEGP_LayerH light, AEGP_LightType* type);
};
