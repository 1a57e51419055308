#include "flare/texture_names.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "framework/system/text.h"

namespace {

constexpr size_t kLongestStoredName = sizeof(TextureValue::name) - 1;
constexpr std::string_view kUserSuffix = " (U)";

std::atomic<TextureNameSource> gTextureNameSource = nullptr;

// We cut a name between characters; another writer may have cut it at the last byte.
bool WasCutTo(std::string_view name, std::string_view stored) {
    return EqualsNoCase(Utf8Prefix(name, kLongestStoredName), stored) ||
           EqualsNoCase(name.substr(0, kLongestStoredName), stored);
}

std::optional<int32_t> FindEntry(const std::vector<std::string_view>& names, std::string_view stored) {
    if (stored.empty()) return {};
    for (const auto matches : {EqualsNoCase, WasCutTo}) {
        const auto found =
            std::ranges::find_if(names, [&](std::string_view name) { return matches(name, stored); });
        if (found != names.end()) return static_cast<int32_t>(found - names.begin());
    }
    return {};
}

}  // namespace

void SetTextureNameSource(TextureNameSource source) {
    gTextureNameSource = source;
}

void ResolveTexture(TextureValue& texture, TextureList list) {
    const TextureNameSource source = gTextureNameSource;
    const auto names = source ? source(list) : std::vector<std::string_view>();

    texture.name[kLongestStoredName] = '\0';
    std::optional<int32_t> index = FindEntry(names, texture.name);
    if (const size_t suffix = std::string_view(texture.name).find(kUserSuffix);
        !index && suffix != std::string_view::npos) {
        texture.name[suffix] = '\0';
        index = FindEntry(names, texture.name);
    }
    texture.index = index.value_or(0);
}
