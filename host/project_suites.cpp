// The composition, its layers, camera and lights, and the effect's place among them.
#include <cstdio>

#include "host/host.h"
#include "host/project_handles.h"
#include "host/services.h"

namespace standin {
namespace {

// Names the loan both where it is made and where it ends.
constexpr char kEffectRef[] = "effect reference";

// The project has just one effect, so the effect's reference is not needed to find the layer.
A_Err GetEffectLayer(PF_ProgPtr, AEGP_LayerH* layer) {
    return Answer("AEGP_GetEffectLayer", layer, HandleOf(&TheHost().project.EffectLayer()));
}

// The reference is the address of the host's own effect, so nothing is allocated. The loan records
// that the plug-in has to give it back through DisposeEffect.
A_Err GetNewEffect(AEGP_PluginID plugin, PF_ProgPtr, AEGP_EffectRefH* effect) {
    if (plugin != kPluginId) return Misuse("passed a plug-in id that is not its own");
    return AnswerWithLoan("AEGP_GetNewEffectForEffect", kEffectRef, effect,
                          reinterpret_cast<AEGP_EffectRefH>(&TheHost().effect));
}

// Ends the loan only; the effect itself belongs to the host and lives on.
A_Err DisposeEffect(AEGP_EffectRefH effect) {
    return TakeBack(kEffectRef, effect);
}

// The effect's layer starts with the composition, and runs at its speed.
A_Err ConvertToCompTime(PF_ProgPtr, int32_t time, uint32_t scale, A_Time* compTime) {
    // Value and scale pass through unchanged: 720 at a scale of 21600 is 1/30 of a second on both
    // sides.
    return Answer("AEGP_ConvertEffectToCompTime", compTime, {time, scale});
}

// A project without a camera gives a null handle and no error. The time plays no part, as the
// first camera in the list is the active one throughout.
A_Err GetCamera(PF_ProgPtr, const A_Time*, AEGP_LayerH* camera) {
    return Answer("AEGP_GetEffectCamera", camera, HandleOf(TheHost().project.ActiveCamera()));
}

// The default camera sees the plane z = 0 as the composition's pixels.
A_Err GetCameraMatrix(PF_ProgPtr, const A_Time* time, A_Matrix4* toWorld, double* distance, int16_t* width,
                      int16_t* height) {
    // Answer guards a single result. Distance, width and height are stored before it, even when it
    // then refuses the matrix.
    Project& project = TheHost().project;
    const Layer* camera = project.ActiveCamera();
    *distance = camera ? camera->zoom : Layer{}.zoom;
    *width = static_cast<int16_t>(project.comp.width);
    *height = static_cast<int16_t>(project.comp.height);
    // Without a camera, a 1920 x 1080 composition gets the position (960, 540, -1000): over the
    // middle, and as far from z = 0 as the image plane is from the camera, so one unit there is
    // one pixel.
    return Answer(
        "AEGP_GetEffectCameraMatrix", toWorld,
        camera ? camera->toWorld.At(Seconds(*time)) : MovedTo(*width / 2.0, *height / 2.0, -*distance));
}

// The effect's own layer counts too, so a new project answers 1.
A_Err CountLayers(AEGP_CompH comp, int32_t* count) {
    return Answer("AEGP_GetCompNumLayers", count, static_cast<int32_t>(Resolve(comp).layers.size()));
}

// Ids count from 1 and indexes from 0: id 1 is the layer at index 0. An unknown id is put down as
// a misuse, and `layer` is left as it was.
A_Err GetLayerById(AEGP_CompH comp, AEGP_LayerIDVal id, AEGP_LayerH* layer) {
    Layer* found = Resolve(comp).FindLayer(id);
    return found ? Answer("AEGP_GetLayerFromLayerID", layer, HandleOf(found))
                 : Misuse("asked for an unknown layer");
}

A_Err GetLayerByIndex(AEGP_CompH comp, int32_t index, AEGP_LayerH* layer) {
    return Answer("AEGP_GetCompLayerByIndex", layer, HandleOf(&Resolve(comp).layers.at(index)));
}

// With a single composition, the parent is the same whichever layer is asked about.
A_Err GetParentComp(AEGP_LayerH, AEGP_CompH* comp) {
    return Answer("AEGP_GetLayerParentComp", comp, HandleOf(&TheHost().project));
}

A_Err GetSourceItem(AEGP_LayerH layer, AEGP_ItemH* item) {
    // This has to be a reference, since the handle is the address of the item inside the layer; a
    // copy would be gone on return. A layer without a source gives a null handle and no error.
    std::optional<Item>& source = Resolve(layer).source;
    return Answer("AEGP_GetLayerSourceItem", item, HandleOf(source ? &*source : nullptr));
}

A_Err GetName(AEGP_LayerH layer, char* layerName, char* sourceName) {
    // A longer name is cut to fit and still ends in a zero. The caller's buffer must hold
    // AEGP_MAX_LAYER_NAME_SIZE bytes.
    std::snprintf(layerName, AEGP_MAX_LAYER_NAME_SIZE, "%s", Resolve(layer).name.c_str());
    // The terminator alone makes the source name an empty string.
    return Answer("AEGP_GetLayerName", sourceName, '\0');
}

A_Err GetLayerFlags(AEGP_LayerH layer, AEGP_LayerFlags* flags) {
    return Answer("AEGP_GetLayerFlags", flags, Resolve(layer).flags);
}

A_Err GetObjectType(AEGP_LayerH layer, AEGP_ObjectType* type) {
    return Answer("AEGP_GetLayerObjectType", type, Resolve(layer).type);
}

A_Err GetOffset(AEGP_LayerH layer, A_Time* offset) {
    return Answer("AEGP_GetLayerOffset", offset, Resolve(layer).offset);
}

// The time mode is ignored, because a layer keeps its times in the composition's time only.
A_Err GetInPoint(AEGP_LayerH layer, AEGP_LTimeMode, A_Time* inPoint) {
    return Answer("AEGP_GetLayerInPoint", inPoint, Resolve(layer).inPoint);
}

A_Err GetDuration(AEGP_LayerH layer, AEGP_LTimeMode, A_Time* duration) {
    return Answer("AEGP_GetLayerDuration", duration, Resolve(layer).duration);
}

// The matrix may be animated, so it is worked out for the time asked: 10800 at a scale of 21600 is
// 0.5 seconds.
A_Err GetLayerToWorld(AEGP_LayerH layer, const A_Time* time, A_Matrix4* toWorld) {
    return Answer("AEGP_GetLayerToWorldXform", toWorld, Resolve(layer).toWorld.At(Seconds(*time)));
}

A_Err GetCompItem(AEGP_CompH comp, AEGP_ItemH* item) {
    return Answer("AEGP_GetItemFromComp", item, HandleOf(&Resolve(comp).comp));
}

A_Err GetCompFlags(AEGP_CompH comp, AEGP_CompFlags* flags) {
    return Answer("AEGP_GetCompFlags", flags, Resolve(comp).flags);
}

// The angle is a fraction of a turn, so the default of {1, 2} means 180 degrees. The phase is a
// constant 0.
A_Err GetShutter(AEGP_CompH comp, A_Ratio* angle, A_Ratio* phase) {
    *phase = {0, 1};
    return Answer("AEGP_GetCompShutterAnglePhase", angle, Resolve(comp).shutter);
}

A_Err GetDimensions(AEGP_ItemH item, int32_t* width, int32_t* height) {
    *height = Resolve(item).height;
    return Answer("AEGP_GetItemDimensions", width, Resolve(item).width);
}

A_Err GetPixelAspect(AEGP_ItemH item, A_Ratio* ratio) {
    return Answer("AEGP_GetItemPixelAspectRatio", ratio, Resolve(item).pixelAspect);
}

// Each Layer has a camera type, whatever kind of layer it is. Without the test, a picture layer
// would answer with the default as if it were a camera.
A_Err GetCameraType(AEGP_LayerH camera, AEGP_CameraType* type) {
    if (Resolve(camera).type != AEGP_ObjectType_CAMERA) return Misuse("took another layer for a camera");
    return Answer("AEGP_GetCameraType", type, Resolve(camera).cameraType);
}

// The light type needs the same guard, as it too has a default in layers of other kinds.
A_Err GetLightType(AEGP_LayerH light, AEGP_LightType* type) {
    if (Resolve(light).type != AEGP_ObjectType_LIGHT) return Misuse("took another layer for a light");
    return Answer("AEGP_GetLightType", type, Resolve(light).lightType);
}

const AEGP_PFInterfaceSuite kInterfaceSuite = {GetEffectLayer, GetNewEffect, ConvertToCompTime, GetCamera,
                                               GetCameraMatrix};
const AEGP_EffectSuite kEffectSuite = {DisposeEffect};
// The functions are matched to the suite's fields by position. GetInPoint and GetDuration have the
// same signature, so swapping them would compile and give wrong times.
const AEGP_LayerSuite kLayerSuite = {CountLayers,   GetLayerByIndex, GetLayerById,  GetParentComp,
                                     GetSourceItem, GetName,         GetLayerFlags, GetObjectType,
                                     GetOffset,     GetInPoint,      GetDuration,   GetLayerToWorld};
const AEGP_CompSuite kCompSuite = {GetCompItem, GetCompFlags, GetShutter};
const AEGP_ItemSuite kItemSuite = {GetDimensions, GetPixelAspect};
const AEGP_CameraSuite kCameraSuite = {GetCameraType};
const AEGP_LightSuite kLightSuite = {GetLightType};

}  // namespace

// An OfferedSuite keeps only the address of its table, so the tables must outlive the list, as
// these constants do.
std::vector<OfferedSuite> ProjectSuites() {
    return {kInterfaceSuite, kEffectSuite, kLayerSuite, kCompSuite, kItemSuite, kCameraSuite, kLightSuite};
}

}  // namespace standin
