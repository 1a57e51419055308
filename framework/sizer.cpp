#include "framework/sizer.h"

#include <algorithm>

#include "framework/object.h"

namespace {

KRObject* ObjectOf(const KRSizerItem& item) {
    const auto* object = std::get_if<KRWeak<KRObject>>(&item.target);
    return object ? object->Get() : nullptr;
}

const KRSizer* NestedSizerOf(const KRSizerItem& item) {
    const auto* nested = std::get_if<std::shared_ptr<const KRSizer>>(&item.target);
    return nested ? nested->get() : nullptr;
}

// A column is worked out as a row with width and height exchanged; a second turn undoes the first.
KRSize Turned(KRSize size, bool vertical) {
    return vertical ? KRSize{size.height, size.width} : size;
}

KRSize SizeAsInRow(const KRSizerItem& item, bool vertical) {
    if (const KRObject* object = ObjectOf(item)) return Turned(object->GetSize(), vertical);
    if (const KRSizer* nested = NestedSizerOf(item)) return Turned(nested->GetMinimumSize(), vertical);
    const auto* length = std::get_if<int32_t>(&item.target);
    return {length ? *length : 0, 0};
}

void Place(const KRSizerItem& item, KRPoint position, KRSize size) {
    if (const KRSizer* nested = NestedSizerOf(item)) nested->Layout(size, position);
    if (KRObject* object = ObjectOf(item)) object->SetPosition(position);
    if (KRObject* object = ObjectOf(item)) object->SetSize(size);
}

}  // namespace

KRSizerItem::KRSizerItem(KRObject* object) : target(KRWeak(object)) {}

KRSizerItem::KRSizerItem(KRSizer nested) : target(std::make_shared<const KRSizer>(std::move(nested))) {}

KRSize KRSizer::GetMinimumSize() const {
    KRSize row;
    for (const KRSizerItem& item : items) {
        const KRSize size = SizeAsInRow(item, vertical);
        row = {row.width + size.width, std::max(row.height, size.height)};
    }
    const KRSize needed = Turned(row, vertical);
    return {std::max(needed.width, minimum.width), std::max(needed.height, minimum.height)};
}

void KRSizer::Layout(KRSize available, KRPoint origin) const {
    const auto [length, breadth] = Turned(available, vertical);
    int32_t spare = length - Turned(GetMinimumSize(), vertical).width;
    auto sharers = static_cast<int32_t>(std::ranges::count_if(items, &KRSizerItem::expand));
    KRPoint cursor = origin;
    for (const KRSizerItem& item : items) {
        const int32_t share = item.expand ? spare / sharers-- : 0;
        spare -= share;
        const int32_t itemLength = SizeAsInRow(item, vertical).width + share;
        Place(item, cursor, Turned({itemLength, breadth}, vertical));
        (vertical ? cursor.y : cursor.x) += itemLength;
    }
}

void KRAnchor::Apply(KRSize parentSize) const {
    if (!child) return;
    const KRRect bounds = child->Bounds();
    switch (edge) {
    case Edge::Bottom: return child->SetPosition({bounds.x, parentSize.height - margin - bounds.height});
    case Edge::Right: return child->SetPosition({parentSize.width - margin - bounds.width, bounds.y});
    }
}
