// One image of the texture library.
#pragma once

#include <cstdint>
#include <string>

#include "hostapi/handles.h"

// Each texture list ends with this many entries that stand for the host's custom layers.
constexpr int kCustomLayerCount = 5;

struct TextureEntry {
    std::string path;  // only of glass images, which are decoded on first use
    std::string name;  // what flare files store
    int32_t width = 0;
    int32_t height = 0;
    OwnedHandle pixels;                   // rows of PF_Pixel, from the top
    LockedHandle<PF_Pixel> lockedPixels;  // from Lock to the end of the frame
    uint32_t texture = 0;                 // the GL name, once uploaded

    // False without pixels, or when the host refuses.
    [[nodiscard]] bool Lock(const PF_InData& in) {
        if (!lockedPixels) lockedPixels = {in, pixels.Get()};
        return static_cast<bool>(lockedPixels);
    }

    // The locked pixels, as the host's samplers take them.
    PF_EffectWorld World() const {
        return {.data = lockedPixels.Get(),
                .rowbytes = width * static_cast<int32_t>(sizeof(PF_Pixel)),
                .width = width,
                .height = height};
    }

    void DisposePixels() {
        lockedPixels.Reset();
        pixels.Reset();
        width = height = 0;
    }
};
