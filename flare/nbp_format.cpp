#include "flare/nbp_format.h"

#include <algorithm>
#include <cmath>

#include "flare/texture_names.h"
#include "framework/system/bytes.h"

namespace {

using Bytes = std::span<const uint8_t>;

// A reader builds every object that the data names whole, some 5 to 9 KB of memory for the 8 bytes
// that name it. So that a crafted file cannot take the process's memory, the data's objects, as the
// writer writes them, may come to at most this many times the data's size, and this much more for
// small files put together by hand. What the writer writes comes to the data's size exactly, and a
// file of an older schema, whose objects lack some parameters, to little more.
constexpr uint64_t kObjectBytesPerDataByte = 4;
constexpr uint64_t kObjectBytesAllowance = 64 * 1024;

void WriteParameters(NbpWriter& writer, const LensObject& object) {
    for (const FlareParameter& parameter : object.parameters)
        writer.Parameter(parameter.id, parameter.kind, parameter.value);
}

void WriteObject(NbpWriter& writer, const LensObject& object) {
    writer.BeginObject(object.type, object.name, object.hidden, object.solo);
    WriteParameters(writer, object);
    writer.Mark(NbpTag::ObjectEnd);
}

uint32_t WriteDocument(const FlareDocument& document, uint8_t* buffer) {
    NbpWriter writer(buffer);
    writer.Mark(NbpTag::GlobalsBegin);
    WriteParameters(writer, document);
    writer.Mark(NbpTag::GlobalsEnd);
    for (const auto& object : document.objects) WriteObject(writer, *object);
    return writer.Size();
}

uint32_t WrittenSize(const LensObject& object) {
    NbpWriter writer(nullptr);
    const uint32_t header = writer.Size();
    WriteObject(writer, object);
    return writer.Size() - header;
}

// Visits the records in order, up to the end of the data or to the first record that does not fit.
template <typename Visit>
void ForEachRecord(Bytes records, Visit visit) {
    while (const auto header = Peek<NbpRecordHeader>(records)) {
        records = records.subspan(sizeof *header);
        if (header->length > records.size()) break;
        visit(header->tag, records.first(header->length));
        records = records.subspan(header->length);
    }
}

// Whether the records hold enough bytes for the objects that they would have a reader build.
bool CarriesItsObjects(Bytes records) {
    uint64_t room = kObjectBytesPerDataByte * records.size() + kObjectBytesAllowance;
    bool carries = true;
    ForEachRecord(records, [&](NbpTag tag, Bytes data) {
        if (!carries || tag != NbpTag::ObjectType) return;
        const auto type = Peek<LensObjectType>(data);
        const LensObject* object = type ? DefaultObject(*type) : nullptr;
        const uint32_t size = object ? WrittenSize(*object) : 0;
        carries = size <= room;
        if (carries) room -= size;
    });
    return carries;
}

// Copies as much as both sides have.
void Overlay(Bytes data, std::span<uint8_t> field) {
    std::copy_n(data.begin(), std::min(data.size(), field.size()), field.begin());
}

// A slider may have become a point since the file was written, or the other way round.
bool AreCompatible(ParamKind a, ParamKind b) {
    const auto isNumeric = [](ParamKind kind) {
        return kind == ParamKind::Slider || kind == ParamKind::Point;
    };
    return a == b || (isNumeric(a) && isNumeric(b));
}

void MakeUsable(FlareParameter& parameter) {
    ParamValue& value = parameter.value;
    switch (parameter.kind) {
    case ParamKind::Slider:
        value.slider = parameter.Clamp(value.slider);
        if (!std::isfinite(value.slider)) parameter.Reset();
        break;
    case ParamKind::Point:
        if (!std::isfinite(value.point.x) || !std::isfinite(value.point.y)) parameter.Reset();
        break;
    case ParamKind::Texture: ResolveTexture(value.texture, parameter.textureList); break;
    default: break;
    }
}

// Applies records to a document, keeping track of the object and the parameter they are about.
class NbpReader {
public:
    explicit NbpReader(FlareDocument& document) : document_(document) {}

    void Read(NbpTag tag, Bytes data) {
        switch (tag) {
        case NbpTag::ObjectType:
            if (const auto type = Peek<LensObjectType>(data)) Enter(document_.AddObject(*type));
            break;
        case NbpTag::GlobalsBegin: Enter(&document_); break;
        case NbpTag::ObjectEnd:
        case NbpTag::GlobalsEnd: Enter(nullptr); break;
        case NbpTag::ObjectName:
        case NbpTag::ObjectHidden:
        case NbpTag::ObjectSolo:
            if (object_ && object_ != &document_ && !data.empty()) ReadObjectField(tag, data);
            break;
        case NbpTag::ParamId:
            if (const auto id = Peek<Param>(data); id && object_)
                parameter_ =
                    object_->FindParameterById(*id == Param::FormerColorSource ? Param::ColorSource : *id);
            break;
        case NbpTag::ParamKind:
            if (const auto kind = Peek<ParamKind>(data);
                kind && parameter_ && !AreCompatible(*kind, parameter_->kind))
                parameter_ = nullptr;
            break;
        case NbpTag::ParamValue:
            if (!parameter_) break;
            Overlay(data, parameter_->value.bytes);
            MakeUsable(*parameter_);
            break;
        case NbpTag::ParamEnd: parameter_ = nullptr; break;
        }
    }

private:
    void Enter(LensObject* object) {
        object_ = object;
        parameter_ = nullptr;
    }

    void ReadObjectField(NbpTag tag, Bytes data) {
        if (tag == NbpTag::ObjectHidden) object_->hidden = data.front() != 0;
        if (tag == NbpTag::ObjectSolo) object_->solo = data.front() != 0;
        if (tag == NbpTag::ObjectName)
            Overlay(data, {reinterpret_cast<uint8_t*>(object_->name), sizeof object_->name - 1});
    }

    FlareDocument& document_;
    LensObject* object_ = nullptr;
    FlareParameter* parameter_ = nullptr;
};

}  // namespace

uint32_t FlareDocument::FlattenedSize() const {
    return WriteDocument(*this, nullptr);
}

PF_Err FlareDocument::Flatten(void* buffer) const {
    WriteDocument(*this, static_cast<uint8_t*>(buffer));
    return PF_Err_NONE;
}

std::vector<uint8_t> FlareDocument::Flatten() const {
    std::vector<uint8_t> bytes(FlattenedSize());
    Flatten(bytes.data());
    return bytes;
}

PF_Err FlareDocument::Unflatten(Bytes data) {
    if (data.size() <= kNbpMagic.size() || !std::ranges::equal(data.first(kNbpMagic.size()), kNbpMagic))
        return PF_Err_INTERNAL_STRUCT_DAMAGED;
    if (data[kNbpMagic.size()] != kNbpVersion) return PF_Err_NONE;
    const Bytes records = data.subspan(kNbpMagic.size() + sizeof kNbpVersion);
    if (!CarriesItsObjects(records)) return PF_Err_INTERNAL_STRUCT_DAMAGED;

    ClearObjects();
    NbpReader reader(*this);
    ForEachRecord(records, [&](NbpTag tag, Bytes data) { reader.Read(tag, data); });
    return PF_Err_NONE;
}
