// A flare: global parameters and an ordered list of lens objects. Used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "flare/parameter.h"
#include "hostapi/types.h"

enum class LensObjectType : int32_t {
    Glow = 1,
    Streak = 2,
    MultiIris = 4,
    Shimmer = 5,
    Ring = 6,
    Hoop = 7,
    Glint = 8,
    Sparkle = 9,
    SpikeBall = 11,
    Caustic = 12,
    LensOrbs = 14,
    Iris = 15,
    Globals = 100,  // the head of a document, never one of its objects
};

// The groups of parameters that several types share.
enum class CommonSection : int32_t { Settings, Colorize, Advanced, MatteBox, Triggering, Animation };

struct LensObject {
    char name[64] = {};
    LensObjectType type{};
    bool hidden = false;
    bool solo = false;
    std::vector<FlareParameter> parameters;  // in the order of the editor's rows

    // Keeps as much of the name as fits.
    void SetName(std::string_view newName);

    // Appends the variant of the section that suits `type`.
    void AddCommonParameters(CommonSection section);

    FlareParameter* FindParameterById(Param id);
    const FlareParameter* FindParameterById(Param id) const;
    bool Has(Param id) const { return FindParameterById(id) != nullptr; }

    // For parameters that the schema gives this type; asking for any other throws std::out_of_range.
    ParamValue& Value(Param id);
    const ParamValue& Value(Param id) const;

    float Slider(Param id) const { return Value(id).slider; }
    PointValue Point(Param id) const { return Value(id).point; }
    ColorValue Color(Param id) const { return Value(id).color; }
    bool Checked(Param id) const { return Value(id).checked != 0; }
    int32_t TextureIndex() const { return Value(Param::TextureImage).texture.index; }
    template <typename Choices = int32_t>
    Choices Choice(Param id) const {
        return static_cast<Choices>(Value(id).choice);
    }
};

// What a new object of the type is: the schema's parameters with their defaults. Null for an invalid type.
const LensObject* DefaultObject(LensObjectType type);

// The document is its own head: a lens object whose parameters are the global ones.
struct FlareDocument : LensObject {
    // First drawn first. Whatever shows an object in the editor holds a share of it, so an object that
    // leaves the list stays readable, and its address taken, until the last of those is gone.
    std::vector<std::shared_ptr<LensObject>> objects;

    FlareDocument() { BuildGlobalParameters(); }
    // Moved only: a copy would share the objects. See CopyFrom.
    FlareDocument(FlareDocument&&) = default;
    FlareDocument& operator=(FlareDocument&&) = default;

    // Appends an object with the type's defaults. Null, and no change, for an invalid type.
    LensObject* AddObject(LensObjectType objectType);
    void ClearObjects() { objects.clear(); }

    // The object's place in the list; -1 for one that is not in it, and for null.
    int IndexOf(const LensObject* object) const;

    // Takes the source's global values, matched by id, and copies of its objects.
    void CopyFrom(const FlareDocument& source);

    // Solo objects only as soon as there is one, hidden or not; otherwise all that are not hidden.
    bool IsDrawn(const LensObject& object) const;

    // The flattened format, which projects, presets and custom objects all hold; see nbp_format.h.
    uint32_t FlattenedSize() const;
    PF_Err Flatten(void* buffer) const;
    std::vector<uint8_t> Flatten() const;

    // Replaces the objects and lays the stored global values over the present ones. Fails, changing
    // nothing, for data that is no flare at all, and for data that names far more objects than it
    // carries the bytes of (see nbp_format.cpp). Data of another version changes nothing; of damaged
    // data, whatever comes before the damage is kept.
    PF_Err Unflatten(std::span<const uint8_t> data);

    // Writes `presetName`.nbp into `folder`, which ends in a separator, or without one among the custom
    // objects. A failure leaves an older file of that name whole.
    [[nodiscard]] PF_Err SaveToFolder(std::string_view presetsPath, std::string_view presetName,
                                      const char* folder) const;

private:
    void BuildGlobalParameters();
};
