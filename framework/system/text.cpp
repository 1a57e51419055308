#include "framework/system/text.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::wstring Utf8ToWide(std::string_view text) {
    const auto convert = [&](wchar_t* out, int room) {
        return MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out, room);
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string WideToUtf8(std::wstring_view text) {
    const auto convert = [&](char* out, int room) {
        return WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out, room, nullptr,
                                   nullptr);
    };
    std::string utf8(convert(nullptr, 0), '\0');
    convert(utf8.data(), static_cast<int>(utf8.size()));
    return utf8;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, UpperAscii, UpperAscii);
}

const char* FindTextNoCase(const char* text, std::string_view pattern) {
    if (pattern.empty()) return text;
    const auto match = std::ranges::search(std::string_view(text), pattern, {}, UpperAscii, UpperAscii);
    return match.empty() ? nullptr : match.data();
}

std::string_view Utf8Prefix(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t length = maxBytes;
    while (length > 0 && ContinuesCharacter(text[length])) --length;
    return text.substr(0, length);
}

void StoreText(std::span<char> field, std::string_view text) {
    const std::string kept(Utf8Prefix(text, field.size() - 1));  // a copy: `text` may lie in the field
    std::fill(std::ranges::copy(kept, field.begin()).out, field.end(), '\0');
}

std::string FormatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}
