// The texture library: images for texture elements, glass images for the lens, and the host's custom layers.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "render/renderer_state.h"

// Files that cannot be decoded are left out; only a lack of host memory fails.
[[nodiscard]] PF_Err LoadTextureLibrary(RendererState& state, const PF_InData& in, std::string_view dataPath);

// Leaves the entry without pixels on any failure.
void LoadGlassTexture(const PF_InData& in, TextureEntry& entry);

// Frees the pixels and GL textures of the glass list. They are loaded again when next drawn.
void ReleaseGlassTextures(RendererState& state);

// Null where no layer is chosen.
using CustomLayerWorlds = std::array<const PF_EffectWorld*, kCustomLayerCount>;

// Copies the layers, which have the bit depth of the frame just begun, into the element list.
[[nodiscard]] PF_Err LoadCustomLayers(RendererState& state, const PF_InData& in,
                                      const CustomLayerWorlds& worlds);

// Does nothing unless the GPU is usable. Any GL context may be current.
void UploadCustomLayerTextures(RendererState& state, const PF_InData& in);

// Which custom layer, from 0, an index into the list stands for.
std::optional<int> CustomLayerOf(const RendererState& state, TextureList list, int32_t index);
