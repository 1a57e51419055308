// Box layout, which places an object's children in rows and columns, and edge anchors.
//
//     SetSizer(KRSizer::Column({KRSizer::Row({Gap(15), undo, Stretch(), ok}), Gap(5), Expanding(panels)}));
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "framework/geometry.h"
#include "framework/weak.h"

class KRObject;
struct KRSizer;

// An object, a nested sizer or empty space. An object that has been deleted takes no room.
struct KRSizerItem {
    KRSizerItem(KRObject* object);
    KRSizerItem(KRSizer nested);
    explicit KRSizerItem(int32_t length) : target(length) {}

    std::variant<KRWeak<KRObject>, std::shared_ptr<const KRSizer>, int32_t> target;
    bool expand = false;  // takes a share of the spare room, or of the shortfall
};

inline KRSizerItem Expanding(KRSizerItem item) {
    item.expand = true;
    return item;
}

inline KRSizerItem Gap(int32_t length) {
    return KRSizerItem(length);
}

inline KRSizerItem Stretch() {
    return Expanding(Gap(0));
}

struct KRSizer {
    bool vertical = false;
    KRSize minimum;
    std::vector<KRSizerItem> items;

    static KRSizer Row(std::vector<KRSizerItem> items = {}) { return {false, {}, std::move(items)}; }
    static KRSizer Column(std::vector<KRSizerItem> items = {}) { return {true, {}, std::move(items)}; }

    // Objects count with their present size, so a layout only spreads what has changed since the last.
    KRSize GetMinimumSize() const;

    // Across the sizer's direction every item gets the full available size.
    void Layout(KRSize available, KRPoint origin = {}) const;
};

// Keeps a child at a fixed distance from one edge of its parent.
struct KRAnchor {
    enum class Edge : int32_t { Bottom, Right };

    KRWeak<KRObject> child;
    Edge edge;
    int32_t margin;

    void Apply(KRSize parentSize) const;
};
