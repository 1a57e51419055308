// Damage of the kinds that files meet with, the same for the same seed.
#pragma once

#include <random>
#include <string>

// Leaves the first `intact` bytes alone, so that a reader gets past the magic number.
inline std::string Corrupted(std::string data, unsigned seed, size_t intact = 4) {
    std::mt19937 random(seed);
    const auto anywhere = [&] { return intact + random() % (data.size() - intact); };
    if (seed % 8 == 0) return data.substr(0, anywhere());
    for (size_t left = 1 + random() % (2 + data.size() / 100); left > 0; --left)
        data[anywhere()] = static_cast<char>(seed % 2 ? random() : random() % 2 ? 0x7F : 0xFF);
    return data;
}

// A flare file of nothing but the starts and ends of `count` Glows: 13 bytes to read for each, and
// thousands to build.
inline std::string BareObjectRecords(int count) {
    using namespace std::string_literals;
    std::string data = "NBP\3";
    for (int i = 0; i < count; ++i) data += "\1\0\4\0\1\0\0\0\xE8\3\1\0\0"s;
    return data;
}
