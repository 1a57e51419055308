/*
 * Keeps the two texture lists, each ending in the entries for the custom layers. Element images
 * are decoded when the library loads, while glass images are only listed and get their pixels from
 * LoadGlassTexture. For a frame, LoadCustomLayers replaces the layer copies, which sit in the
 * element list alone, and UploadCustomLayerTextures then turns them into GL textures.
 * CustomLayerOf maps an index of either list to its layer.
 */
#include "render/textures.h"

#include <algorithm>
#include <span>

#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "hostapi/pixels.h"
#include "render/gl/context.h"
#include "render/gl/texture_upload.h"
#include "render/texture_files.h"

namespace {

// An entry with a path and a name for each texture file in the folder.
std::vector<TextureEntry> ListTextures(const std::string& folder) {
    std::vector<TextureEntry> entries;
    for (const auto& [name, kind] : ListFolder(ToWidePath(folder))) {
        // The name ends before the last dot: "Sun.v2.png" becomes "Sun.v2".
        if (kind == FileKind::File && IsTextureFileName(name.c_str()))
            entries.push_back({.path = folder + name, .name = name.substr(0, name.rfind('.'))});
    }
    return entries;
}

void AppendCustomLayers(std::vector<TextureEntry>& list) {
    for (int layer = 1; layer <= kCustomLayerCount; ++layer)
        list.push_back({.name = FormatText("Custom Layer %d", layer)});
}

// Empty if the library could not be loaded.
std::span<TextureEntry> CustomLayers(RendererState& state) {
    const std::span<TextureEntry> all = state.elementTextures;
    // The glass list is filled last, so if it has entries, the element list already ends with its
    // layers.
    return state.glassTextures.empty() ? all.first(0) : all.last(kCustomLayerCount);
}

uint8_t ToByte(uint8_t channel) {
    return channel;
}

uint8_t ToByte(uint16_t channel) {
    // Half of PF_MAX_CHAN16 gives 127, and values above the maximum stay at 255.
    return static_cast<uint8_t>(std::min(channel * PF_MAX_CHAN8 / PF_MAX_CHAN16, PF_MAX_CHAN8));
}

uint8_t ToByte(float channel) {
    // The comparison also sends NaN to 0; 0.5 gives 127.
    return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * PF_MAX_CHAN8 : 0);
}

bool CopyLayer(const PF_InData& in, const PF_EffectWorld& layer, int bitDepth, TextureEntry& entry) {
    // The entry owns the handle from the start, so that a crash cannot lose it.
    entry.pixels = OwnedHandle(in, sizeof(PF_Pixel) * layer.width * layer.height);
    const LockedHandle<PF_Pixel> locked(in, entry.pixels.Get());
    if (!locked) {
        entry.DisposePixels();
        return false;
    }
    entry.width = layer.width;
    entry.height = layer.height;
    // Pixels are packed without gaps between rows, which is the row length that World() reports.
    WithPixelType(bitDepth, [&, next = locked.Get()]<typename Pixel>(Pixel) mutable {
        for (int y = 0; y < layer.height; ++y) {
            for (const Pixel& pixel : WorldRow<Pixel>(layer, y))
                *next++ = {.alpha = ToByte(pixel.alpha),
                           .red = ToByte(pixel.red),
                           .green = ToByte(pixel.green),
                           .blue = ToByte(pixel.blue)};
        }
    });
    return true;
}

void Unload(const RendererState& state, TextureEntry& entry) {
    DeleteTexture(state, entry);
    entry.DisposePixels();
}

}  // namespace

PF_Err LoadTextureLibrary(RendererState& state, const PF_InData& in, std::string_view dataPath) {
    const std::string folder = std::string(dataPath) + "/Nimbrel Textures";
    for (TextureEntry& entry : ListTextures(folder + "/Elements/")) {
        // Takes the path out of the entry, since only glass entries keep theirs for later loading.
        const TextureLoad result = LoadTextureFile(in, std::exchange(entry.path, {}), entry);
        if (result == TextureLoad::OutOfMemory) return PF_Err_OUT_OF_MEMORY;
        if (result == TextureLoad::Loaded) state.elementTextures.push_back(std::move(entry));
    }
    AppendCustomLayers(state.elementTextures);

    // Index 0 has neither path nor pixels, so LoadGlassTexture leaves it alone.
    state.glassTextures.push_back({.name = "None"});
    for (TextureEntry& entry : ListTextures(folder + "/Glass/"))
        state.glassTextures.push_back(std::move(entry));
    AppendCustomLayers(state.glassTextures);
    return PF_Err_NONE;
}

void LoadGlassTexture(const PF_InData& in, TextureEntry& entry) {
    // An entry that failed before still has its path and no pixels, so it is tried again.
    if (!entry.pixels && !entry.path.empty()) LoadTextureFile(in, entry.path, entry);
}

void ReleaseGlassTextures(RendererState& state) {
    for (TextureEntry& entry : state.glassTextures) Unload(state, entry);
}

PF_Err LoadCustomLayers(RendererState& state, const PF_InData& in, const CustomLayerWorlds& worlds) {
    const std::span<TextureEntry> entries = CustomLayers(state);
    // All old copies go first, so a layer that is no longer chosen leaves an empty entry.
    for (TextureEntry& entry : entries) Unload(state, entry);
    for (size_t i = 0; i < entries.size(); ++i) {
        const PF_EffectWorld* layer = worlds[i];
        if (layer && layer->width > 0 && layer->height > 0 &&
            !CopyLayer(in, *layer, state.bitDepth, entries[i]))
            return PF_Err_OUT_OF_MEMORY;
    }
    return PF_Err_NONE;
}

// Made anew, since a texture that is there may be the lens texture's compressed one.
void UploadCustomLayerTextures(RendererState& state, const PF_InData& in) {
    if (state.status != GpuStatus::Usable) return;
    const PrivateGlContext context(state);
    if (!context) return;
    for (TextureEntry& entry : CustomLayers(state)) {
        DeleteTexture(state, entry);
        // An entry without a layer cannot be locked; its old texture is already gone.
        if (!entry.Lock(in)) continue;
        BindTexture(state, entry, TextureStorage::Plain);
        entry.lockedPixels.Reset();
    }
}

std::optional<int> CustomLayerOf(const RendererState& state, TextureList list, int32_t index) {
    // In a list of 12, index 7 is layer 0 and 11 is layer 4. An empty list would turn index -1
    // into layer 4, so the index itself is tested too.
    const int64_t layer = index - (std::ssize(state.Textures(list)) - kCustomLayerCount);
    if (index < 0 || layer < 0 || layer >= kCustomLayerCount) return {};
    return static_cast<int>(layer);
}
