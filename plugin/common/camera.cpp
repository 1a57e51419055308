/*
 * Reads the host's camera and projects world points into the frame. toWorld and fromWorld are kept
 * as inverses, so a change to one needs the other recomputed.
 */
#include "plugin/common/camera.h"

#include <span>

Camera::Camera(const EffectSite& site) {
    const PF_ProgPtr effect = site.in.effect_ref;
    Check(site.bridge->AEGP_GetEffectCameraMatrix(effect, &site.compTime, &toWorld, &distanceToPlane,
                                                  &planeWidth, &planeHeight));
    fromWorld = InvertMatrix4(toWorld);

    if (const auto layer = Ask<AEGP_LayerH>(site.bridge->AEGP_GetEffectCamera, effect, &site.compTime)) {
        const Suite<AEGP_CameraSuite> cameras(site.in);
        isLayer = true;
        orthographic =
            Ask<AEGP_CameraType>(cameras->AEGP_GetCameraType, layer) == AEGP_CameraType_ORTHOGRAPHIC;
    }
}

void Camera::ApplyPixelAspect(double aspect, size_t entries) {
    for (double& entry : std::span(toWorld.mat[0]).first(entries)) entry *= aspect;
    fromWorld = InvertMatrix4(toWorld);
}

std::optional<Camera::Projection> Camera::Project(Point4 worldPoint) const {
    const Point4 seen = TransformPoint4(worldPoint, fromWorld);
    // Written as a negation so that NaN is turned away along with zero and negative depths, before
    // the division.
    if (!(seen.z > 0)) return std::nullopt;
    const double perspective = orthographic ? 1 : distanceToPlane / seen.z;
    // With distance 1000, depth 2000 and width 1920, x = 480 gives 0.25 * 0.5 + 0.5 = 0.625.
    return Projection{seen.x / planeWidth * perspective + 0.5, seen.y / planeHeight * perspective + 0.5,
                      perspective};
}
