// The two formats of texture files: PNG, and our own .nbt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "render/texture_entry.h"

// An .nbt file is this header, then a zlib stream of PF_Pixel rows with every byte XOR-ed with kNbtScramble.
struct NbtHeader {
    std::array<uint8_t, 4> magic;
    uint32_t width, height;
    uint32_t inflatedSize, storedSize;
};

constexpr std::array<uint8_t, 4> kNbtMagic = {'N', 'B', 'T', 0x99};
constexpr uint8_t kNbtScramble = 0x5A;

// A file that claims a longer side, or more pixels, is taken for damaged.
constexpr uint32_t kLongestTextureSide = 16384;
constexpr uint64_t kMostTexturePixels = 8192 * 8192;

enum class TextureLoad { Loaded, Unreadable, OutOfMemory };

bool IsTextureFileName(const char* name);

// Gives the entry the file's pixels and size, or leaves it as it was. `path` is UTF-8.
TextureLoad LoadTextureFile(const PF_InData& in, const std::string& path, TextureEntry& entry);
