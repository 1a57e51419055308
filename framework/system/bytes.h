// Reading plain values out of a file's bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

// The value at the start of `data`; nothing when the data is too short.
template <typename T>
std::optional<T> Peek(std::span<const uint8_t> data) {
    if (data.size() < sizeof(T)) return {};
    T value;
    std::memcpy(&value, data.data(), sizeof value);
    return value;
}
