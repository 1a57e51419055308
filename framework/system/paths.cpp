#include "framework/system/paths.h"

#include <algorithm>

#include "framework/system/text.h"

namespace {

constexpr size_t kMaxNameLength = 255;

bool IsForbiddenInName(char c) {
    return static_cast<unsigned char>(c) < ' ' ||
           std::string_view(R"(<>:"/\|?*)").find(c) != std::string_view::npos;
}

// Windows opens a device for these in any folder, whatever spaces and extension follow.
bool IsDeviceName(std::string_view name) {
    std::string_view stem = name.substr(0, name.find('.'));
    while (stem.ends_with(' ')) stem.remove_suffix(1);
    const auto isOneOf = [](std::string_view text, std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(words, [&](std::string_view word) { return EqualsNoCase(text, word); });
    };
    if (isOneOf(stem.substr(0, 3), {"COM", "LPT"}))
        return isOneOf(stem.substr(3), {"1", "2", "3", "4", "5", "6", "7", "8", "9", "¹", "²", "³"});
    return isOneOf(stem, {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"});
}

}  // namespace

void NormalizePath(std::string& path) {
    std::ranges::replace(path, '\\', '/');
    const bool isNetworkPath = path.size() >= 4 && path.starts_with("//");
    const auto repeats = std::ranges::unique(path, [](char a, char b) { return a == '/' && b == '/'; });
    path.erase(repeats.begin(), repeats.end());
    if (isNetworkPath) path.insert(0, 1, '/');
}

std::string ToNativePath(const char* path) {
    std::string native = path ? path : "";
    NormalizePath(native);
    std::ranges::replace(native, '/', '\\');
    return native;
}

std::wstring ToWidePath(std::string_view path) {
    std::wstring wide = Utf8ToWide(path);
    std::ranges::replace(wide, L'/', L'\\');
    return wide;
}

std::wstring JoinPath(std::wstring_view first, std::wstring_view second) {
    std::wstring joined(first);
    if (second.empty()) return joined;
    if (!joined.empty() && !joined.ends_with(L'\\')) joined += L'\\';
    if (second.starts_with(L'\\')) second.remove_prefix(1);
    return joined.append(second);
}

std::wstring ParentPath(std::wstring_view path) {
    if (path.ends_with(L'\\')) path.remove_suffix(1);
    const size_t separator = path.rfind(L'\\');
    return std::wstring(path.substr(0, separator == std::wstring_view::npos ? 0 : separator));
}

bool IsValidFileName(std::string_view name) {
    if (name.empty() || Utf8ToWide(name).size() > kMaxNameLength) return false;
    // Windows drops trailing dots and spaces, so such a name (".." too) stands for another.
    if (name.ends_with('.') || name.ends_with(' ')) return false;
    return std::ranges::none_of(name, IsForbiddenInName) && !IsDeviceName(name);
}
