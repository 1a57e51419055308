// Where the editor's four panels go: a tree in which every inner node divides its cell in two.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "framework/geometry.h"

// The preferences file stores the numbers of these two.
enum class PanelId : uint8_t { Preview = 1, Stack, Editor, Browser };
enum class DockEdge : uint8_t { Top, Bottom, Left, Right };

constexpr std::array kPanelIds = {PanelId::Preview, PanelId::Stack, PanelId::Editor, PanelId::Browser};

// One value for each panel.
template <typename T>
struct PerPanel {
    std::array<T, kPanelIds.size()> values{};

    T& operator[](PanelId id) { return values[static_cast<size_t>(id) - 1]; }
    const T& operator[](PanelId id) const { return values[static_cast<size_t>(id) - 1]; }
};

// Whether a division at this edge puts one side above the other.
constexpr bool IsStacked(DockEdge edge) {
    return edge == DockEdge::Top || edge == DockEdge::Bottom;
}

struct SplitNode;
using SplitChild = std::variant<PanelId, std::unique_ptr<SplitNode>>;

struct SplitNode {
    SplitChild childA, childB;
    DockEdge kind;  // the edge of A at which B lies
};

struct DockedPanel {
    bool visible = true;
    KRSize contentMinimum;
    KRSize preferred;  // what the next layout starts from: the last size, or what a sash asked for
    KRRect place;      // from the last layout in which it was visible
};

// The bar between the two sides of a node. Valid until the tree changes.
struct SashPlace {
    const SplitNode* node;
    KRRect rect;
};

struct DropTarget {
    std::optional<PanelId> panel;  // none for the whole area
    DockEdge edge;
};

// The tree in pre-order: 0xFF, child A, child B and the kind for a node, the id for a panel.
using LayoutRecord = std::array<uint8_t, 50>;

class DockLayout {
public:
    DockLayout() { Reset(); }

    // Preview above Stack on the left, Editor above Browser on the right, all visible.
    void Reset();

    DockedPanel& Panel(PanelId id) { return panels_[id]; }
    const DockedPanel& Panel(PanelId id) const { return panels_[id]; }

    // Places the visible panels and the sashes between them. Content minimums win over the area's size.
    void Arrange(KRSize area);
    const std::vector<SashPlace>& Sashes() const { return sashes_; }

    // As much of a sash's movement, right or down, as leaves both sides their content minimum.
    int LimitSashOffset(const SplitNode& node, int offset) const;
    void MoveSash(const SplitNode& node, int offset);

    std::optional<DropTarget> FindDropTarget(KRPoint cursor, PanelId dragged) const;
    KRRect DropBand(DropTarget target) const;
    void Dock(PanelId dragged, DropTarget target);

    LayoutRecord WriteLayout() const;
    // False, and no change, unless the record is a tree that holds each panel once.
    bool ReadLayout(const LayoutRecord& record);

private:
    enum class Measure { Content, Preferred };

    bool AnyVisible(const SplitChild& child) const;
    KRSize MinimumSize(const SplitChild& child, Measure measure) const;
    void SetPreferredSize(const SplitChild& child, KRSize target);
    void LayoutChild(const SplitChild& child, KRRect cell);
    void LayoutNode(const SplitNode& node, KRRect cell);
    void RemovePanel(PanelId id);

    SplitChild root_;
    PerPanel<DockedPanel> panels_;
    std::vector<SashPlace> sashes_;
    KRSize area_;
};
