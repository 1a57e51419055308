// Files name their textures; the renderer, a layer above, knows which are installed.
#pragma once

#include <string_view>
#include <vector>

#include "flare/parameter.h"

// The names of a list's entries, in order. Called on any thread.
using TextureNameSource = std::vector<std::string_view> (*)(TextureList list);

// Without a source (null) both lists are empty.
void SetTextureNameSource(TextureNameSource source);

// Sets the index to that of the entry with the stored name, or to 0 when there is none.
void ResolveTexture(TextureValue& texture, TextureList list);
