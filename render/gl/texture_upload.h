// Library entries as GL textures. A texel's blue, green and red hold the image's red, green and blue.
#pragma once

#include "render/renderer_state.h"

enum class TextureStorage { Plain, Compressed };

// Binds the entry's texture, first making it if there is none. Needs the private context current and
// the entry's pixels locked.
void BindTexture(const RendererState& state, TextureEntry& entry, TextureStorage storage);

// Defines the levels of the bound texture below `image`, until a side would be 0.
void UploadMipChain(const PF_EffectWorld& image, TextureStorage storage);

// Any GL context may be current.
void DeleteTexture(const RendererState& state, TextureEntry& entry);
