/*
 * Copies a row by keeping the whole list it came from, so that a copied group still has its
 * members at hand. Paste reads copiedRow without a test, so CanPasteOnto must have agreed first.
 */
#include "editor/panels/parameter_clipboard.h"

#include <algorithm>
#include <span>

#include "framework/system/text.h"

ParameterClipboard gParameterClipboard;

namespace {

// The parameters of `list` between a group's row and the next group.
auto MembersOf(auto& list, const FlareParameter& group) {
    // `group` must be an element of `list` itself, since its address gives the index. The last
    // group runs to the end of the list.
    const auto rest = std::span(list.parameters).subspan(&group - list.parameters.data() + 1);
    return rest.first(std::ranges::find(rest, ParamKind::Group, &FlareParameter::kind) - rest.begin());
}

// One id may be a slider in one list and a point in another, and an index into one texture list says
// nothing about the other.
bool HoldSameKindOfValue(const FlareParameter& a, const FlareParameter& b) {
    return a.kind == b.kind && (a.kind != ParamKind::Texture || a.textureList == b.textureList);
}

}  // namespace

void ParameterClipboard::Copy(const LensObject& source, const FlareParameter& row) {
    // The assignment below may free what copiedRow points to, so nothing counts as copied until it
    // is done.
    copiedRow = nullptr;
    list = source;
    copiedRow = &list.parameters[&row - source.parameters.data()];
}

bool ParameterClipboard::CanPasteOnto(const FlareParameter& row) const {
    if (!copiedRow || !HoldSameKindOfValue(*copiedRow, row)) return false;
    // For a popup the same kind is not enough, since its number means an entry of its own choices;
    // nor is it for a group.
    if (row.kind != ParamKind::Popup && row.kind != ParamKind::Group) return true;
    return copiedRow->id == row.id && EqualsNoCase(copiedRow->label, row.label);
}

void ParameterClipboard::Paste(LensObject& target, FlareParameter& row) const {
    if (row.kind != ParamKind::Group) return PasteParameterValue(*copiedRow, row);
    // Members without a partner of the same kind are skipped.
    for (const FlareParameter& member : MembersOf(list, *copiedRow)) {
        FlareParameter* partner = target.FindParameterById(member.id);
        if (partner && HoldSameKindOfValue(member, *partner)) PasteParameterValue(member, *partner);
    }
}

void ResetRow(LensObject& list, FlareParameter& row) {
    ResetParameters(row.kind == ParamKind::Group ? MembersOf(list, row) : std::span(&row, 1));
}

void PasteParameterValue(const FlareParameter& source, FlareParameter& target) {
    ParamValue& value = target.value = source.value;
    if (target.kind == ParamKind::Slider) value.slider = target.Clamp(value.slider);
    if (target.kind == ParamKind::Point) {
        value.point.x = target.Clamp(value.point.x);
        value.point.y = target.Clamp(value.point.y);
    }
}
