/*
 * Copies, sorts and moves lens objects for the stack, and tells whether an object's trigger can
 * have an effect. Sorting and moving shift shared pointers, so the objects keep their addresses,
 * while CopyLensObject overwrites an object in place. Nothing here repaints or records; that is
 * left to the caller.
 */
#include "editor/panels/object_list.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using enum LensObjectType;

// Alphabetical by the types' names.
constexpr std::array kTypeOrder = {Caustic,   Glint, Glow,    Hoop,    Iris,      LensOrbs,
                                   MultiIris, Ring,  Shimmer, Sparkle, SpikeBall, Streak};

constexpr std::array kTriggerOffsets = {
    Param::BrightnessOffset, Param::CompletionOffset, Param::OutlineIntensityOffset, Param::RotationOffset,
    Param::ScaleOffset,      Param::SpreadOffset,     Param::ThicknessOffset};

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Expansion and the outer falloff count for any trigger type, and a negative expansion counts too.
// The border width and the inner falloff matter only with FromBorder.
bool TriggerCoversAnArea(const LensObject& object) {
    if (object.Slider(Param::Expansion) != 0 || object.Slider(Param::OuterFalloffRange) != 0) return true;
    return object.Choice<TriggerType>(Param::TriggerType) == TriggerType::FromBorder &&
           (object.Slider(Param::BorderWidth) > 0 || object.Slider(Param::InnerFalloffRange) > 0);
}

bool TriggerChangesSomething(const LensObject& object) {
    const PointValue stretch = object.Point(Param::StretchOffset);
    return stretch.x != 0 || stretch.y != 0 || object.Color(Param::ColorShift).enabled != 0 ||
           std::ranges::any_of(kTriggerOffsets,
                               [&](Param id) { return object.Has(id) && object.Slider(id) != 0; });
}

}  // namespace

FlareDocument FlareOf(std::shared_ptr<LensObject> object) {
    FlareDocument flare;
    flare.objects.push_back(std::move(object));
    return flare;
}

void CopyLensObject(LensObject& target, const LensObject& source) {
    std::ranges::copy(source.name, target.name);
    target.type = source.type;
    target.hidden = source.hidden;
    target.solo = source.solo;
    // With equal sizes this does nothing, so the elements stay at their addresses; a different
    // size may move them.
    target.parameters.resize(source.parameters.size());
    std::ranges::copy(source.parameters, target.parameters.begin());
}

void SortObjectsByType(ObjectList& objects) {
    // The projection yields an iterator, so places in kTypeOrder are compared; a type missing
    // there would sort last.
    std::ranges::stable_sort(objects, {},
                             [](const auto& object) { return std::ranges::find(kTypeOrder, object->type); });
}

void SortObjectsByName(ObjectList& objects) {
    std::ranges::stable_sort(objects, {}, [](const auto& object) { return LowerAscii(object->name); });
}

bool MoveObject(ObjectList& objects, int from, int gap) {
    // Gap 2 is before and gap 3 behind the object at 2, so both leave it there.
    if (gap == from || gap == from + 1) return false;
    const auto object = objects.begin() + from, place = objects.begin() + gap;
    if (gap < from) {
        std::rotate(place, object, object + 1);
    } else {
        // The gap is counted before the object is taken out: with A B C, from 0 and gap 2 give B A
        // C.
        std::rotate(object, object + 1, place);
    }
    return true;
}

bool ReactsToTrigger(const LensObject& object) {
    return object.Checked(Param::EnableTrigger) && TriggerCoversAnArea(object) &&
           TriggerChangesSomething(object);
}
