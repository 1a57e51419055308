/*
 * Builds the default flare as flattened bytes at compile time, and at run time unflattens them
 * into a document inside a host handle. WriteDefaultFlare describes the flare through an NbpWriter
 * and is run twice, first to measure and then to fill an array of just that size. Reading the
 * bytes back creates each object with its type's defaults and then lays the listed settings over
 * them, so a setting left out here means the default.
 */
#include "flare/default_flare.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "flare/document.h"
#include "flare/nbp_format.h"
#include "hostapi/handles.h"

namespace {

using enum Param;

// A parameter's value; its kind follows from the type it is given in.
struct Setting {
    Param id;
    ParamKind kind;
    ParamValue value;

    template <typename Data>
    constexpr Setting(Param param, ParamKind paramKind, Data data) : id(param), kind(paramKind) {
        // A bit_cast works in constant evaluation, where a reinterpret_cast would not. The value
        // fills the front of the bytes, and the rest keep their initial state.
        std::ranges::copy(std::bit_cast<std::array<uint8_t, sizeof data>>(data), value.bytes.begin());
    }
    // Sliders hold floats, so the numbers in the lists are narrowed here; 5015.0039 is stored as
    // the nearest float.
    constexpr Setting(Param param, double number)
        : Setting(param, ParamKind::Slider, static_cast<float>(number)) {}
    constexpr Setting(Param param, PointValue point) : Setting(param, ParamKind::Point, point) {}
    constexpr Setting(Param param, ColorValue color) : Setting(param, ParamKind::Color, color) {}
    // Without the constraint, a whole number such as 50 would match this template better than the
    // double above and be written as a popup.
    template <typename Choice>
        requires std::is_enum_v<Choice>
    constexpr Setting(Param param, Choice choice) : Setting(param, ParamKind::Popup, choice) {}
};

using Settings = std::initializer_list<Setting>;

constexpr ColorValue Tint(uint8_t red, uint8_t green, uint8_t blue) {
    return {.red = red, .green = green, .blue = blue, .enabled = 1};
}

constexpr void Write(NbpWriter& writer, Settings settings) {
    for (const Setting& setting : settings) writer.Parameter(setting.id, setting.kind, setting.value);
}

constexpr uint32_t WriteDefaultFlare(uint8_t* buffer) {
    NbpWriter writer(buffer);
    const auto object = [&](LensObjectType type, const char(&name)[64], auto... settings) {
        writer.BeginObject(type, name, /*hidden=*/false, /*solo=*/false);
        (Write(writer, settings), ...);
        writer.Mark(NbpTag::ObjectEnd);
    };

    // clang-format off
    const Settings custom = {{ColorSource, ::ColorSource::Custom}};
    // The leading :: reaches the enumeration; a bare ShapeType is the Param enumerator that the
    // using declaration brings in.
    const Settings discs = {
        {ScaleRandom, 50}, {BrightnessRandom, 50}, {ShapeType, ::ShapeType::Circle}, {ShapeOrientation, 0},
        {PolygonSides, 5}};
    const Settings blueHaze = {
        {Brightness, 50}, {Color, Tint(9, 68, 124)}, {ColorRandom, 48}, {SpreadRandom, 40},
        {NumberOfObjects, 20}, {Smoothness, 100}};
    const Settings cluster = {
        {ColorRandom, 0}, {Spread, 22}, {SpreadRandom, 0}, {NumberOfObjects, 5}, {Smoothness, 60}};

    writer.Mark(NbpTag::GlobalsBegin);
    Write(writer, {{Color, ColorValue{161, 176, 184}}});
    writer.Mark(NbpTag::GlobalsEnd);

    using enum LensObjectType;
    object(Glint, {"Glint"}, Settings{
        {Complexity, 18.2}, {Length, 100}, {Thickness, 23.5}, {SpacingRandom, 50}});
    object(Glow, {"Glow"}, Settings{{Brightness, 100}, {Scale, 6}, {Gamma, 0.4}});
    object(Glow, {"Glow"}, custom, Settings{{Brightness, 139.5}, {Scale, 15}, {Color, Tint(61, 76, 95)}});
    object(MultiIris, {"Multi Iris"}, custom, discs, blueHaze, Settings{{Scale, 38.5}, {Seed, 5015.0039}});
    object(MultiIris, {"Multi Iris"}, custom, discs, blueHaze, Settings{{Scale, 107}, {Seed, 5003.4023}});
    object(MultiIris, {"Multi Iris"}, custom, discs, cluster, Settings{
        {Brightness, 203.5}, {Scale, 11.5}, {Distance, PointValue{99.5, 0}}, {Color, Tint(57, 131, 90)},
        {Seed, 5004.4009}});
    // With no Seed given, this object and the next keep the schema's default seed.
    object(MultiIris, {"Multi Iris"}, custom, discs, cluster, Settings{
        {Brightness, 224.5}, {Scale, 9.5}, {Distance, PointValue{303.5, 0}}, {Color, Tint(130, 96, 207)}});
    object(MultiIris, {"Multi Iris"}, custom, discs, cluster, Settings{
        {Brightness, 126}, {Scale, 20.5}, {Distance, PointValue{82.5, 0}}, {Color, Tint(38, 66, 104)}});
    object(SpikeBall, {"Spike Ball"}, custom, Settings{
        {Brightness, 100}, {Rotation, 153.5}, {Color, Tint(33, 40, 52)}, {Color2, Tint(11, 33, 71)},
        {Complexity, 19.199993}, {Length, 146}, {LengthRandom, 68}, {Thickness, 100}, {ThicknessRandom, 71.5},
        {BrightnessRandom, 25}, {SpacingRandom, 6.5}});
    // clang-format on
    return writer.Size();
}

// Both runs must write the same records, since the array's length comes from the null run alone.
// Being constexpr, a write past its end would not compile.
constexpr auto kFlattened = [] {
    std::array<uint8_t, WriteDefaultFlare(nullptr)> bytes{};
    WriteDefaultFlare(bytes.data());
    return bytes;
}();

}  // namespace

// Set before any dynamic initialisation runs, so static initialisers in other source files can
// already read it.
constinit const std::span<const uint8_t> DefaultFlareBlob = kFlattened;

PF_Err CreateDefaultFlareHandle(PF_InData* in, PF_Handle* result) {
    if (!in || !result) return PF_Err_INTERNAL_STRUCT_DAMAGED;
    OwnedHandle handle(*in, sizeof(FlareDocument));
    const LockedHandle<FlareDocument> place(*in, handle.Get());
    if (!place) return PF_Err_OUT_OF_MEMORY;

    FlareDocument document;
    document.Unflatten(DefaultFlareBlob);
    // The handle's memory holds no document yet, so one must be constructed there; assigning would
    // treat raw bytes as a live object. It is moved in only once it has been filled.
    std::construct_at(place.Get(), std::move(document));
    *result = handle.Release();
    return PF_Err_NONE;
}
