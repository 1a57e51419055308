// Style values: bytes under hashed keys, looked up in the widget, then the theme, then the defaults.
#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "uikit/font.h"
#include "uikit/geometry.h"

namespace krsdk::ui {

// A name, hashed when the program is built. Keys are equal when their hashes are.
struct style_key {
    template <size_t Length>
    consteval style_key(const char (&name)[Length]) : text(name), length(Length) {
        // 64-bit FNV-1a over signed bytes, the terminator included.
        for (const char byte : name)
            hash = (hash ^ static_cast<uint64_t>(static_cast<int8_t>(byte))) * 0x100000001b3;
    }

    constexpr bool starts_with(std::string_view prefix) const {
        return std::string_view(text, length).starts_with(prefix);
    }
    constexpr bool operator==(const style_key& other) const { return hash == other.hash; }

    uint64_t hash = 0xcbf29ce484222325;
    const char* text;
    uint64_t length;  // with the terminator
};

struct style_key_hash {
    size_t operator()(const style_key& key) const noexcept { return key.hash; }
};

// Horizontal and vertical, or a minimum and a maximum.
struct int_pair {
    int32_t first = 0;
    int32_t second = 0;

    bool operator==(const int_pair&) const = default;
};

// A PNG file that the program holds, with frames of equal height stacked from top to bottom.
struct style_image {
    const uint8_t* bytes = nullptr;
    uint64_t length = 0;  // 0 for no picture
    uint32_t frame_count = 1;
    float scale = 1;  // pixels per logical unit

    uint32_t frames() const { return std::max(frame_count, 1u); }
};

// The shapes that a value can have. A quad is a rect, and a code is an int32_t.
struct style_value {
    template <typename Shape>
    constexpr style_value(const Shape& value) : shaped(value) {}
    constexpr style_value(const char* text) : shaped(std::string_view(text)) {}  // or it would be a bool

    std::variant<color, rect, int_pair, float, int32_t, bool, wchar_t, std::string_view, style_image> shaped;
};

using style_bytes = std::vector<uint8_t>;

style_bytes to_bytes(const style_value& value);

// Bytes beyond the shape are ignored; too few read as the shape's empty value.
template <typename Shape>
Shape from_bytes(const style_bytes& bytes) {
    if constexpr (std::is_same_v<Shape, std::string>) {
        return {bytes.begin(), bytes.end()};
    } else if constexpr (std::is_same_v<Shape, bool>) {
        return !bytes.empty() && bytes.front() != 0;
    } else {
        Shape value{};
        if (bytes.size() >= sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }
}

struct style_data;

class style_store {
public:
    void set(style_key key, style_bytes bytes) { values_.insert_or_assign(key, std::move(bytes)); }
    void insert_if_absent(style_key key, style_bytes bytes) { values_.try_emplace(key, std::move(bytes)); }
    const style_bytes* find(style_key key) const;
    size_t size() const { return values_.size(); }

    // Follows one alias, then takes the first store that holds the key, even with no bytes. The result is
    // valid until that store changes.
    static const style_bytes& lookup(const style_data& styles, style_key key);
    static void copy_from(style_data& destination, const style_data& source);

private:
    std::unordered_map<style_key, style_bytes, style_key_hash> values_;
};

// The four keys under which a widget finds one font.
struct font_keys {
    style_key name;
    style_key size;
    style_key weight;
    style_key style;
};

// What one widget has of its own.
struct style_data {
    template <typename Shape>
    Shape read(style_key key) const {
        return from_bytes<Shape>(style_store::lookup(*this, key));
    }
    font read_font(const font_keys& keys) const;

    style_store overrides;
    std::unordered_map<style_key, style_key, style_key_hash> aliases;
};

struct style_default_entry {
    style_key key;
    style_value value;
};

// Of two entries with one key, the first stays.
style_store build_style_defaults(std::span<const style_default_entry> entries);

extern style_store theme_store;  // empty until an application fills it
extern const style_store default_store;

}  // namespace krsdk::ui
