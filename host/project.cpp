/*
 * Makes the project's items and keeps its lists. An item is a size with a paint function, so a
 * solid color and a loaded picture go through the same loop in Draw.
 */
#include "host/project.h"

#include <algorithm>
#include <memory>

namespace standin {

Item Item::Solid(int32_t width, int32_t height, PF_PixelFloat color) {
    return {width, height, [color](int, int, double) { return color; }};
}

Item Item::Still(Picture picture) {
    // Copying an Item copies its paint function; the shared pointer lets the copies use one
    // picture.
    const auto shared = std::make_shared<const Picture>(std::move(picture));
    return {shared->Width(), shared->Height(), [shared](int x, int y, double) { return shared->At(x, y); }};
}

// `area` counts downsampled pixels: at a downsample of 2, pixel (10, 4) is painted from (20, 8).
Picture Item::Draw(PF_LRect area, double seconds, int bitDepth, int downsample) const {
    constexpr int kPadding = 3;  // nobody may count on rows that lie end to end
    Picture picture(area.right - area.left, area.bottom - area.top, bitDepth, kPadding);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            picture.Set(x - area.left, y - area.top, paint(x * downsample, y * downsample, seconds));
    }
    return picture;
}

Project::Project(int32_t width, int32_t height) : comp(Item::Solid(width, height, {.alpha = 1})) {
    Add(Layer{.name = "Flare", .source = comp});
}

AEGP_LayerIDVal Project::Add(Layer layer) {
    // Appending to a deque leaves its elements where they are, so handles made from layer
    // addresses stay valid.
    layers.push_back(std::move(layer));
    return static_cast<AEGP_LayerIDVal>(layers.size());
}

PF_PathID Project::Add(Mask mask) {
    masks.push_back(std::move(mask));
    return static_cast<PF_PathID>(masks.size());
}

Layer* Project::FindLayer(AEGP_LayerIDVal id) {
    return id >= 1 && id <= std::ssize(layers) ? &layers[id - 1] : nullptr;
}

Layer* Project::ActiveCamera() {
    const auto found = std::ranges::find(layers, AEGP_ObjectType_CAMERA, &Layer::type);
    return found == layers.end() ? nullptr : &*found;
}

}  // namespace standin
