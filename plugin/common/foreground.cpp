/*
 * Works out how much of a light gets through the foreground layers, and in which colour, by
 * sampling their pictures around the light. For each slot with a picture and a layer, a box around
 * the light is walked pixel by pixel; for a 3D layer, each frame pixel is first traced through the
 * camera onto the layer's plane. The samples become transmissions, whose mean scales the
 * brightness and, if asked for, the colour. The factors of successive layers multiply.
 */
#include "plugin/common/foreground.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "hostapi/pixels.h"
#include "plugin/common/camera.h"
#include "plugin/common/layer_sampler.h"

namespace {

// A light of which no more than this share shows is out.
constexpr float kLeastVisibleShare = 0.4f;

// What gets through a layer at one point.
struct Transmission {
    // The defaults let the light through whole, which is what a point off the layer gives; a sum
    // therefore has to start from explicit zeros.
    float weight = 1;
    float red = 1, green = 1, blue = 1;

    void Add(const Transmission& other, float share) {
        weight += other.weight * share;
        red += other.red * share;
        green += other.green * share;
        blue += other.blue * share;
    }
};

// With cover 0.5 and luma 0.4, Luma lets 1 - 0.2 = 0.8 through and LumaInvert 0.2. A method
// outside the enum gives 0, which blocks the light at that point.
float WeightOf(SampleMethod method, float cover, float luma) {
    switch (method) {
    case SampleMethod::Alpha: return 1 - cover;
    case SampleMethod::AlphaInvert: return cover;
    case SampleMethod::Luma: return 1 - cover * luma;
    case SampleMethod::LumaInvert: return cover * luma;
    default: return 0;
    }
}

Transmission TransmissionOf(PF_PixelFloat pixel, float opacity, SampleMethod method) {
    const float cover = pixel.alpha * opacity;
    const float luma = 0.3f * pixel.red + 0.59f * pixel.green + 0.11f * pixel.blue;
    // Blends from white at no cover to the pixel's own channel at full cover: 0.2 at cover 0.5
    // gives 0.1 + 0.5 = 0.6.
    const auto filtered = [cover](float channel) { return channel * cover + (1 - cover); };
    return {WeightOf(method, cover, luma), filtered(pixel.red), filtered(pixel.green), filtered(pixel.blue)};
}

// Of the camera matrix's first row, for a camera layer: its x, y and z, not its w.
constexpr size_t kStretchedEntries = 3;

// Finds the pixel of a 3D layer that is seen at a pixel of the frame.
class LayerInSpace {
public:
    LayerInSpace(const EffectSite& site, AEGP_LayerH layer, LightLocation light)
        : camera_(site),
          toWorld_(site.LayerToWorld(layer)),
          fromWorld_(InvertMatrix4(toWorld_)),
          downsample_{.x = ToDouble(site.in.downsample_x), .y = ToDouble(site.in.downsample_y)} {
        if (camera_.isLayer)
            camera_.ApplyPixelAspect(ToDouble(site.in.pixel_aspect_ratio), kStretchedEntries);
        if (light.is3d) lightDepth_ = camera_.DepthOf({light.x, light.y, light.z});
    }

    // Nothing where the layer is seen edge on, or lies behind the light.
    std::optional<A_FloatPoint> PixelSeenAt(A_FloatPoint framePixel) const {
        // Undoes the downsampling and counts from the plane's centre: at half resolution on a
        // plane 1920 wide, x = 480 gives 960 - 960 = 0.
        const double u = framePixel.x / downsample_.x - camera_.planeWidth / 2.0;
        const double v = framePixel.y / downsample_.y - camera_.planeHeight / 2.0;
        // A perspective ray starts at the camera itself; orthographic rays run parallel, each from
        // its own point of the plane through the camera.
        const Point4 start = camera_.orthographic ? TransformPoint4({u, v, 0}, camera_.toWorld)
                                                  : TranslationOf(camera_.toWorld);
        const Point4 end = TransformPoint4({u, v, camera_.distanceToPlane}, camera_.toWorld);

        const double approach = HeightOf(start) - HeightOf(end);
        if (approach == 0) return std::nullopt;
        // Height changes evenly along the ray, so this is the fraction at which it meets the
        // layer: from 300 to 100 gives 300 / 200 = 1.5, beyond the end point, and lerp
        // extrapolates to it.
        const double t = HeightOf(start) / approach;
        const Point4 hit = {std::lerp(start.x, end.x, t), std::lerp(start.y, end.y, t),
                            std::lerp(start.z, end.z, t)};
        if (lightDepth_ && camera_.DepthOf(hit) > *lightDepth_) return std::nullopt;

        const Point4 onLayer = TransformPoint4(hit, fromWorld_);
        return A_FloatPoint{.x = onLayer.x * downsample_.x, .y = onLayer.y * downsample_.y};
    }

private:
    // Above the layer's plane, in units of its normal.
    double HeightOf(Point4 point) const {
        // The normal is not brought to unit length, as its scale drops out of the quotient t.
        const Point4 normal = Row(toWorld_, 2);
        const Point4 origin = TranslationOf(toWorld_);
        return normal.x * (point.x - origin.x) + normal.y * (point.y - origin.y) +
               normal.z * (point.z - origin.z);
    }

    Camera camera_;
    // Has to be declared before fromWorld_, whose initializer reads it.
    A_Matrix4 toWorld_;
    A_Matrix4 fromWorld_;
    A_FloatPoint downsample_;
    std::optional<double> lightDepth_;
};

// The mean over a box of 2 x radius pixels a side that follows the light by fractions of a pixel.
template <typename AtPixel>
Transmission MeanAround(LightLocation light, int radius, AtPixel atPixel) {
    const float left = std::floor(light.x);
    const float top = std::floor(light.y);
    if (radius <= 0) return atPixel({.x = left, .y = top});

    // The 2 x radius + 1 samples on each axis add up to 2 x radius, as the two outermost share one
    // pixel. For radius 1 and x = 10.25, pixels 9, 10 and 11 count 0.75, 1 and 0.25.
    const auto share = [radius](int offset, float fraction) {
        return offset == -radius ? 1 - fraction : offset == radius ? fraction : 1;
    };
    Transmission sum = {0, 0, 0, 0};
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx)
            sum.Add(atPixel({.x = left + dx, .y = top + dy}),
                    share(dx, light.x - left) * share(dy, light.y - top));
    }
    const float area = 4.0f * radius * radius;
    return {sum.weight / area, sum.red / area, sum.green / area, sum.blue / area};
}

Transmission ThroughLayer(const EffectSite& site, AEGP_LayerH layer, PF_EffectWorld& world,
                          const Foreground& foreground, LightLocation light) {
    const auto opacity = static_cast<float>(site.LayerValue(layer, AEGP_LayerStream_OPACITY).one_d / 100);
    std::optional<LayerInSpace> inSpace;
    if (site.HasFlag(layer, AEGP_LayerFlag_LAYER_IS_3D)) inSpace.emplace(site, layer, light);
    const LayerSampler sampler(site.in, world, foreground.bitDepth);

    Transmission mean = MeanAround(light, foreground.radius, [&](A_FloatPoint framePixel) {
        const auto at = inSpace ? inSpace->PixelSeenAt(framePixel) : framePixel;
        const bool onLayer = at && at->x >= 0 && at->y >= 0 && at->x < world.width && at->y < world.height;
        return onLayer ? TransmissionOf(sampler.Nearest(*at), opacity, foreground.method) : Transmission{};
    });
    // Stretches shares from 0.4 to 1 over 0 to 1, so that 0.7 becomes 0.5 and the light fades out
    // without a jump. The tint stays as it is, and a single sample keeps its weight.
    if (foreground.radius > 0)
        mean.weight = std::max(0.0f, (mean.weight - kLeastVisibleShare) / (1 - kLeastVisibleShare));
    return mean;
}

}  // namespace

// A host failure part-way ends the loop, and the layers already passed keep their effect on
// brightness and colour.
PF_Err SampleForegroundLayers(const PF_InData& in, const Foreground& foreground, LightLocation light,
                              float& brightness, PF_Pixel* color) {
    if (foreground.worlds == LayerWorlds{}) return PF_Err_NONE;
    return CatchHostError([&] {
        const EffectSite site(in);
        const EffectRef effect(in);
        for (size_t slot = 0; slot < kLayerSlotCount; ++slot) {
            PF_EffectWorld* world = foreground.worlds[slot];
            const AEGP_LayerH layer = world ? site.FindLayer(effect, kForegroundLayers[slot].layer) : nullptr;
            if (!layer) continue;
            const Transmission through = ThroughLayer(site, layer, *world, foreground, light);
            brightness *= through.weight;
            if (!color) continue;
            color->red = LimitedToByte(color->red * through.red);
            color->green = LimitedToByte(color->green * through.green);
            color->blue = LimitedToByte(color->blue * through.blue);
        }
    });
}
