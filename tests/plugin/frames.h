// Judging frames against plain ones: a 2D flare whose place, brightness and colour are worked out by hand.
#pragma once

#include <cmath>
#include <utility>

#include "tests/support/plugin_fixture.h"

using Id = EffectParam;
using standin::Item;
using standin::Layer;
using standin::MovedTo;
using standin::Picture;
using standin::TheLedger;

// The largest difference between `picture` and the colours that `expected` gives for its pixels.
template <typename Expected>
float Deviation(const Picture& picture, Expected expected) {
    // Alpha is left out of the sum, so pictures that differ in alpha alone count as equal. An
    // empty picture gives 0.
    float largest = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const PF_PixelFloat a = picture.At(x, y), b = expected(x, y);
            const float difference =
                std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
            // A plain max could drop a NaN, so it becomes INFINITY, which no later pixel can
            // lower.
            largest = std::isnan(difference) ? INFINITY : std::max(largest, difference);
        }
    }
    return largest;
}

inline float Difference(const Picture& a, const Picture& b) {
    // Unequal sizes must fail a test for likeness, and `b` must not be read outside its bounds.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return INFINITY;
    return Deviation(a, [&](int x, int y) { return b.At(x, y); });
}

// Matches a picture whose brightest pixel touches the point.
MATCHER_P2(PeaksAt, wantedX, wantedY, "") {
    int bestX = 0, bestY = 0;
    for (int y = 0; y < arg.Height(); ++y) {
        for (int x = 0; x < arg.Width(); ++x) {
            // The first of equally bright pixels wins, in row order, so a black picture peaks at
            // 0, 0.
            if (arg.At(x, y).red > arg.At(bestX, bestY).red) bestX = x, bestY = y;
        }
    }
    *result_listener << "peaks at " << bestX << ", " << bestY;
    // The 0.5 moves from the pixel's corner to its centre. A wanted 100 accepts pixels 99 and 100,
    // whose centres are 99.5 and 100.5.
    return std::abs(bestX + 0.5 - wantedX) <= 1 && std::abs(bestY + 0.5 - wantedY) <= 1;
}

class FrameTest : public PluginTest {
protected:
    // One glow as a fresh project would draw it. The weight is no parameter of the effect; it
    // scales the finished pixels.
    struct Plain {
        A_FloatPoint at = {48, 36};  // the default, 30% of the layer
        double brightness = 100;
        double scale = 100;
        PF_Pixel color = {255, 255, 255, 255};
        double weight = 1;
    };

    void StartWithGlow(Gpu gpu = Gpu::Off) {
        Start(gpu);
        FlareDocument flare;
        flare.AddObject(LensObjectType::Glow);
        StoreFlare(flare);
    }

    // Ends references to the old project's layers, unless it was moved away first. The stored
    // flare survives, as `ExpectFlares` relies on it.
    void Reset() { project = standin::Project(kWidth, kHeight); }

    // Expects the weighted sum of the plain flares; none stand for black.
    void ExpectFlares(const Picture& picture, const std::vector<Plain>& flares, float tolerance = 1e-3f) {
        standin::Project kept = std::move(project);  // moved, so that references to its layers stay good
        std::vector<Picture> parts;
        for (const Plain& flare : flares) {
            Reset();
            project.Set(Id::PositionXY, flare.at);
            project.Set(Id::Brightness, flare.brightness);
            project.Set(Id::Scale, flare.scale);
            project.Set(Id::Color, flare.color);
            // The same depth gives the plain frames the same rounding. They are always full size,
            // so a downsampled picture can only be held against an empty list.
            parts.push_back(Render({.bitDepth = picture.BitDepth()}));
            // A plain flare that is itself nearly black would let a missing flare pass, so each
            // must stand out by ten tolerances.
            EXPECT_GT(Deviation(parts.back(), [](int, int) { return PF_PixelFloat{}; }), 10 * tolerance);
        }
        // Put back before returning, so the caller can go on changing the same project.
        project = std::move(kept);
        const auto sum = [&](int x, int y) {
            PF_PixelFloat total = {};
            for (size_t i = 0; i < parts.size(); ++i) {
                const PF_PixelFloat part = parts[i].At(x, y);
                const auto weight = static_cast<float>(flares[i].weight);
                // The first field is alpha, which `Deviation` ignores.
                total = {0, total.red + part.red * weight, total.green + part.green * weight,
                         total.blue + part.blue * weight};
            }
            return total;
        };
        EXPECT_LE(Deviation(picture, sum), tolerance);
    }

    // Four sub-samples, 0, 90, 180 and 270 time units after the frame's time.
    void SwitchBlurOn() {
        project.flags |= AEGP_CompFlag_ENABLE_MOTION_BLUR;
        project.EffectLayer().flags |= AEGP_LayerFlag_MOTION_BLUR;
        // A fraction that must come out as four sub-samples.
        project.Set(Id::Samples, 3.5);
    }

    Layer& AddLight(const std::string& name, double x, double y, double z = 0) {
        project.Add(Layer{.name = name, .type = AEGP_ObjectType_LIGHT, .toWorld = MovedTo(x, y, z)});
        return project.layers.back();
    }

    Layer& AddLayerFor(Id id, Item source) {
        project.Set(id, project.Add(Layer{.source = std::move(source)}));
        return project.layers.back();
    }

    // Transparent but for one rectangle.
    static Item Patch(int width, int height, PF_LRect box, PF_PixelFloat color = {1, 1, 1, 1}) {
        // The right and bottom edges are exclusive. The box and colour are captured by value
        // because the item outlives this call.
        return {width, height, [=](int x, int y, double) {
                    return x >= box.left && x < box.right && y >= box.top && y < box.bottom ? color
                                                                                            : PF_PixelFloat{};
                }};
    }
};
