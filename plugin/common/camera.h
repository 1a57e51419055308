// The camera through which the composition is seen. A failure of the host throws HostError.
#pragma once

#include <optional>

#include "plugin/common/effect_site.h"
#include "plugin/common/matrix.h"

struct Camera {
    // As the host gives it at the site's time, with no pixel aspect applied.
    explicit Camera(const EffectSite& site);

    // Stretches the camera's horizontal axis: scales the first `entries` of the matrix's first row, all
    // four for the lights, the first three for the foreground layers.
    void ApplyPixelAspect(double aspect, size_t entries = 4);

    // Along the camera's line of sight.
    double DepthOf(Point4 worldPoint) const { return TransformPoint4(worldPoint, fromWorld).z; }

    struct Projection {
        double x, y;         // normalised frame coordinates
        double perspective;  // how much larger the point looks than it would in the image plane
    };
    // Nothing for a point behind the camera.
    std::optional<Projection> Project(Point4 worldPoint) const;

    bool isLayer = false;  // otherwise the composition's default camera
    bool orthographic = false;
    A_Matrix4 toWorld;
    A_Matrix4 fromWorld;
    double distanceToPlane;
    int16_t planeWidth;
    int16_t planeHeight;
};

// The host's ratios, of either kind, as numbers.
template <typename Ratio>
double ToDouble(Ratio ratio) {
    return static_cast<double>(ratio.num) / ratio.den;
}
