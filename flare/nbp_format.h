// The flattened flare: "NBP", a version byte, then records of a 16-bit tag, a 16-bit length and that many
// bytes, all little-endian. Only values are stored. A reader builds each object from the schema and lays
// the stored values over it by id, so files written with other parameters still load.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "flare/document.h"

constexpr std::array<uint8_t, 3> kNbpMagic = {'N', 'B', 'P'};
constexpr uint8_t kNbpVersion = 3;

enum class NbpTag : uint16_t {
    ObjectType = 1,  // starts an object
    ObjectName = 2,
    ObjectHidden = 3,
    ObjectSolo = 4,
    ParamId = 50,  // starts a parameter
    ParamKind = 51,
    ParamValue = 52,
    ObjectEnd = 1000,
    ParamEnd = 2000,
    GlobalsBegin = 3000,
    GlobalsEnd = 4000,
};

struct NbpRecordHeader {
    NbpTag tag;
    uint16_t length;
};

// Writes a flare, at run time or at compile time. Without a buffer it only counts the bytes.
class NbpWriter {
    // These come first: at compile time Clang cannot call a member template defined further down.
    template <typename Data>
    constexpr void Write(const Data& data) {
        if (buffer_)
            std::ranges::copy(std::bit_cast<std::array<uint8_t, sizeof data>>(data), buffer_ + size_);
        size_ += sizeof data;
    }

    template <typename Data>
    constexpr void Record(NbpTag tag, const Data& data) {
        Write(NbpRecordHeader{tag, sizeof data});
        Write(data);
    }

public:
    constexpr explicit NbpWriter(uint8_t* buffer) : buffer_(buffer) {
        Write(kNbpMagic);
        Write(kNbpVersion);
    }

    constexpr uint32_t Size() const { return size_; }

    constexpr void Mark(NbpTag tag) { Record(tag, uint8_t{0}); }

    constexpr void BeginObject(LensObjectType type, const char (&name)[64], bool hidden, bool solo) {
        Record(NbpTag::ObjectType, type);
        Record(NbpTag::ObjectName, name);
        Record(NbpTag::ObjectHidden, hidden);
        Record(NbpTag::ObjectSolo, solo);
    }

    constexpr void Parameter(Param id, ParamKind kind, const ParamValue& value) {
        Record(NbpTag::ParamId, id);
        Record(NbpTag::ParamKind, kind);
        Record(NbpTag::ParamValue, value.bytes);
        Mark(NbpTag::ParamEnd);
    }

private:
    uint8_t* buffer_;
    uint32_t size_ = 0;
};
