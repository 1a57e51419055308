/*
 * Keeps style values as plain bytes under hashed keys and finds them again through three layers:
 * the widget's overrides, the theme and the defaults. to_bytes drops the type of a value on the
 * way in, and from_bytes puts one back on the way out, so writer and reader must agree on the
 * shape of each key.
 */
#include "uikit/style.h"

namespace krsdk::ui {

style_store theme_store;

// Text is stored as its characters without a terminator; any other shape as a copy of its memory.
// For a style_image that means the pointer and not the picture, so the PNG bytes must outlive the
// store.
style_bytes to_bytes(const style_value& value) {
    if (const auto* text = std::get_if<std::string_view>(&value.shaped)) return {text->begin(), text->end()};
    return std::visit(
        [](const auto& shape) {
            const auto* first = reinterpret_cast<const uint8_t*>(&shape);
            return style_bytes(first, first + sizeof shape);
        },
        value.shaped);
}

// Null means that the key is absent; a key stored with no bytes gives a pointer to an empty
// vector. lookup depends on the difference.
const style_bytes* style_store::find(style_key key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

const style_bytes& style_store::lookup(const style_data& styles, style_key key) {
    // The alias replaces the key for all three stores, so if its target is found nowhere, the
    // original key is not tried. An alias of an alias is not followed.
    if (const auto alias = styles.aliases.find(key); alias != styles.aliases.end()) key = alias->second;
    const style_store* const stores[] = {&styles.overrides, &theme_store, &default_store};
    for (const style_store* store : stores)
        if (const style_bytes* bytes = store->find(key)) return *bytes;
    // Static, so that the returned reference stays valid after the call.
    static const style_bytes empty_style_value;
    return empty_style_value;
}

// Replaces the destination's overrides and aliases as a whole; nothing is merged.
void style_store::copy_from(style_data& destination, const style_data& source) {
    destination = source;
}

// Underline is not among the keys, so it keeps the font's default. A key found nowhere reads as an
// empty name or a zero.
font style_data::read_font(const font_keys& keys) const {
    return {read<std::string>(keys.name), read<float>(keys.size), read<font_weight>(keys.weight),
            read<font_style>(keys.style)};
}

style_store build_style_defaults(std::span<const style_default_entry> entries) {
    style_store store;
    for (const auto& [key, value] : entries) store.insert_if_absent(key, to_bytes(value));
    return store;
}

}  // namespace krsdk::ui
