// Text is UTF-8 everywhere, and UTF-16 only at a Windows call.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Invalid sequences become replacement characters.
std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

// These two ignore the case of ASCII letters only, whatever locale the host has set.
bool EqualsNoCase(std::string_view a, std::string_view b);
// The first match within `text`, or null. An empty pattern matches at the start.
const char* FindTextNoCase(const char* text, std::string_view pattern);

// The longest start of `text` that has at most `maxBytes` and splits no character.
std::string_view Utf8Prefix(std::string_view text, size_t maxBytes);

// Fills a fixed-size field with as much of `text` as fits before a terminator, and zeros.
void StoreText(std::span<char> field, std::string_view text);

// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string FormatText(const char* format, ...);
