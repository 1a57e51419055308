// "Luminance": a flare for each bright region of a layer.
#include <algorithm>

#include "hostapi/handles.h"
#include "plugin/common/layer_sampler.h"
#include "plugin/lights/bright_regions.h"
#include "plugin/lights/lights.h"

namespace {

using Id = EffectParam;

constexpr double kHighestThreshold = 0.99;  // so that white always counts
constexpr double kLeastTrackedScale = 0.3;
constexpr double kScalePerLitShare = 1000;  // of the whole map

// The pixels along a side of one cell of the map.
int CellSize(LuminanceSampling sampling) {
    switch (sampling) {
    case LuminanceSampling::Quarter: return 4;
    case LuminanceSampling::Half: return 2;
    default: return 1;
    }
}

// The threshold must be below 1, or the stretch would divide by zero.
void FillMap(BrightnessMap map, const LayerSampler& source, double cellSize, double threshold) {
    for (int32_t row = 0; row < map.rows; ++row) {
        for (int32_t column = 0; column < map.columns; ++column) {
            const PF_PixelFloat pixel =
                source.Area({.x = column * cellSize, .y = row * cellSize}, cellSize / 2);
            // Weighted by alpha, so that a transparent pixel is dark whatever its colour.
            const double luminance = (pixel.red + pixel.green + pixel.blue) / 3 * pixel.alpha;
            // Stretches what lies above the threshold over the whole byte: at a threshold of 0.2,
            // a luminance of 0.36 gives 0.16 / 0.8 * 255 = 51. What lies below becomes 0, which
            // the search takes as dark.
            map.At(column, row) = LimitedToByte((luminance - threshold) / (1 - threshold) * PF_MAX_CHAN8);
        }
    }
}

std::vector<BrightRegion> FindRegions(const Scene& scene, const LayerSampler& source, int32_t columns,
                                      int32_t rows, int cellSize) {
    const PF_InData& in = scene.in;
    // Asks for at least one byte, so that a layer smaller than a cell is not mistaken for a lack
    // of memory. The product is taken in 64 bits, as it may not fit in 32.
    const PF_Handle handle = in.utils->host_new_handle(std::max<uint64_t>(int64_t{columns} * rows, 1));
    if (!handle) throw HostError{PF_Err_OUT_OF_MEMORY};
    // Made before the lock, and so released after it: the cells are unlocked before their handle
    // is disposed of, also when something throws.
    const Loan memory([utils = in.utils, handle] { utils->host_dispose_handle(handle); });
    const LockedHandle<uint8_t> cells(in, handle);
    if (!cells) throw HostError{PF_Err_OUT_OF_MEMORY};

    const BrightnessMap map = {cells.Get(), columns, rows};
    FillMap(map, source, cellSize, scene.params.Slider(Id::Threshold) / 100.0 * kHighestThreshold);
    return TakeBrightRegions(map);
}

PF_Pixel ToBytes(PF_PixelFloat color) {
    const auto toByte = [](float channel) { return LimitedToByte(channel * PF_MAX_CHAN8); };
    return {.alpha = toByte(color.alpha),
            .red = toByte(color.red),
            .green = toByte(color.green),
            .blue = toByte(color.blue)};
}

}  // namespace

Lights FindLuminanceLights(const Scene& scene) {
    PF_EffectWorld* world = scene.layers.luminance;
    if (!world) return {};
    const ParamReader& params = scene.params;
    const LayerSampler source(scene.in, *world, scene.layers.bitDepth);
    const int cellSize = CellSize(params.Choice<LuminanceSampling>(Id::LuminanceSampling));
    // Pixels that do not fill a cell at the right and bottom edges are left out: a width of 1922
    // in quarters gives 480 columns.
    const int32_t columns = world->width / cellSize;
    const int32_t rows = world->height / cellSize;
    // Computed once for all regions, as the flicker walks over the frames so far. They flicker
    // together, and the empty position is replaced for each.
    const Light untracked = FlickeringLightAt(scene, {});

    Lights lights;
    // A region holds at least the lit cell it grew from, so the divisions by litCells, columns and
    // rows below have no zero to meet.
    for (const auto& [box, litCells, brightnessSum] : FindRegions(scene, source, columns, rows, cellSize)) {
        FlareRequest& flare = lights.emplace_back(untracked).flare;
        // Cells become a share of the map: a box from column 10, 4 wide, in 100 columns has its
        // middle at 0.12.
        const A_FloatPoint middle = {.x = (box.x0 + box.Width() / 2.0) / columns,
                                     .y = (box.y0 + box.Height() / 2.0) / rows};
        flare.light = ToVec2(middle);
        // A region that lights 0.1% of the map gets 1 + 0.3 = 1.3 times the scale; even a tiny one
        // keeps about 0.3.
        if (params.Checked(Id::TrackScale))
            flare.scale *=
                static_cast<float>(kScalePerLitShare * litCells / columns / rows + kLeastTrackedScale);
        // The mean of the lit cells, doubled: half-lit cells keep the brightness and fully lit
        // ones double it.
        if (params.Checked(Id::TrackBrightness))
            flare.brightness *= static_cast<float>(2 * brightnessSum / litCells);
        // Sampled from the layer around the middle of the box, not averaged over the region.
        if (params.Checked(Id::TrackColor))
            flare.color = ToBytes(
                source.Area({.x = middle.x * world->width, .y = middle.y * world->height}, cellSize / 2.0));
    }
    return lights;
}
