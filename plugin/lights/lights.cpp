/*
 * Hands the scene to the finder for the chosen source type and returns its lights, or none where
 * there is nothing to place a flare on. Lights start from the scene's flare and get a position as
 * a share of the frame. The flicker and the camera set-up that several finders need are kept here,
 * so that they treat them alike.
 */
#include "plugin/lights/lights.h"

#include "plugin/lights/flicker.h"

namespace {

using Id = EffectParam;

Vec2 PointPosition(const Scene& scene) {
    return ToVec2(scene.params.PrecisePoint(Id::PositionXY)) / scene.frameSize;
}

Lights FindPointInSpace(const Scene& scene) {
    const Vec2 position = PointPosition(scene);
    const float z = scene.params.Slider(Id::PositionZ);
    // The share of the frame becomes pixels of the effect's full size, whatever the size rendered:
    // 0.5 of a width of 1920 is 960.
    const auto seen =
        CameraForLights(EffectSite(scene.in))
            .Project({double{position.x} * scene.in.width, double{position.y} * scene.in.height, z});
    if (!seen) return {};

    Light light = FlickeringLightAt(scene, ToVec2({.x = seen->x, .y = seen->y}));
    light.depth = z;
    if (!scene.params.Checked(Id::Disable3dPerspective))
        light.flare.perspective = static_cast<float>(seen->perspective);
    return {light};
}

}  // namespace

Lights FindLights(const Scene& scene) {
    switch (scene.params.Choice<SourceType>(Id::SourceType)) {
    case SourceType::Point2d: return {FlickeringLightAt(scene, PointPosition(scene))};
    case SourceType::Point3d: return FindPointInSpace(scene);
    case SourceType::TrackLights: return FindCompLights(scene);
    case SourceType::Mask: return FindMaskLight(scene);
    case SourceType::Luminance: return FindLuminanceLights(scene);
    default: return {};
    }
}

Light FlickeringLightAt(const Scene& scene, Vec2 position) {
    Light light = {scene.flare};
    light.flare.light = position;
    // Added as percentage points: a brightness of 100 with a flicker of -20 gives 80.
    light.flare.brightness += ComputeFlicker(scene.in, scene.params.Rounded(Id::FlickerSeed));
    return light;
}

Camera CameraForLights(const EffectSite& site) {
    Camera camera(site);
    double aspect = ToDouble(site.in.pixel_aspect_ratio);
    // Unless the camera is a layer's, only the difference from the composition's pixels matters:
    // 1.5 in a composition of 1.5 leaves 1.
    if (!camera.isLayer) {
        const auto comp = Ask<AEGP_ItemH>(Suite<AEGP_CompSuite>(site.in)->AEGP_GetItemFromComp, site.comp);
        aspect /= ToDouble(Ask<A_Ratio>(Suite<AEGP_ItemSuite>(site.in)->AEGP_GetItemPixelAspectRatio, comp));
    }
    camera.ApplyPixelAspect(aspect);
    return camera;
}
