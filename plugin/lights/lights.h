// Finding the lights of each "Source Type". Failures of the host throw HostError.
#pragma once

#include <optional>
#include <vector>

#include "plugin/common/camera.h"
#include "plugin/common/param_values.h"
#include "plugin/render_layers.h"
#include "render/frame.h"

// One sub-sample's view of the project.
struct Scene {
    const PF_InData& in;
    const ParamReader& params;
    const RenderLayers& layers;
    Vec2 frameSize;      // in pixels, never empty
    FlareRequest flare;  // as the controls have it; each light starts from this
};

struct Light {
    FlareRequest flare;          // with flicker, but not yet dimmed by the foreground
    std::optional<float> depth;  // the world's z, of a light in space
};
using Lights = std::vector<Light>;

Lights FindLights(const Scene& scene);

Lights FindCompLights(const Scene& scene);
Lights FindMaskLight(const Scene& scene);
Lights FindLuminanceLights(const Scene& scene);

// The scene's flare at a normalised position, flickering by the "Random Seed".
Light FlickeringLightAt(const Scene& scene, Vec2 position);

// The composition's camera, adjusted to the shape of the effect's pixels.
Camera CameraForLights(const EffectSite& site);

inline Vec2 ToVec2(A_FloatPoint point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}
