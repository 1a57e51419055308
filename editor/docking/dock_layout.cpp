/*
 * Keeps the panels in a binary tree and turns it into rectangles, drop bands and a byte record.
 * Arrange walks down from the root, shares each cell between the two sides of a node and notes a
 * sash for each division. The sizes given out become the preferred sizes, so the next layout or
 * sash move starts from what was last shown. Hidden panels stay in the tree and are passed over.
 * Sashes point into the tree, so code that replaces nodes clears them first and needs an Arrange
 * after it.
 */
#include "editor/docking/dock_layout.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kPanelMargin = 2;  // between a panel and its cell; two of them make room for a sash
constexpr int kSashThickness = 2 * kPanelMargin;
constexpr int kAreaBand = 20;
constexpr int kWideBand = 75, kNarrowBand = 25, kExtentForWideBand = 200;
constexpr uint8_t kNodeMark = 0xFF;
constexpr std::array kEdges = {DockEdge::Top, DockEdge::Bottom, DockEdge::Left, DockEdge::Right};

// The dimension that a division at `edge` shares out, and the one that both sides get in full.
constexpr auto Along(DockEdge edge) {
    return IsStacked(edge) ? &KRSize::height : &KRSize::width;
}
constexpr auto Across(DockEdge edge) {
    return IsStacked(edge) ? &KRSize::width : &KRSize::height;
}

// Whether B comes before A, that is above it or to its left.
constexpr bool IsLeading(DockEdge edge) {
    return edge == DockEdge::Top || edge == DockEdge::Left;
}

// The strip of `rect` that starts `offset` from its top or left and runs parallel to `edge`.
KRRect Strip(KRRect rect, DockEdge edge, int offset, int thickness) {
    return IsStacked(edge) ? KRRect{rect.x, rect.y + offset, rect.width, thickness}
                           : KRRect{rect.x + offset, rect.y, thickness, rect.height};
}

KRRect StripAtEdge(KRRect rect, DockEdge edge, int thickness) {
    return Strip(rect, edge, IsLeading(edge) ? 0 : rect.Size().*Along(edge) - thickness, thickness);
}

SplitChild NewSplit(SplitChild a, SplitChild b, DockEdge kind) {
    return std::make_unique<SplitNode>(SplitNode{std::move(a), std::move(b), kind});
}

// Null for a panel.
SplitNode* AsNode(const SplitChild& child) {
    const auto* node = std::get_if<std::unique_ptr<SplitNode>>(&child);
    return node ? node->get() : nullptr;
}

bool IsPanel(const SplitChild& child, PanelId id) {
    return !AsNode(child) && std::get<PanelId>(child) == id;
}

// The first place in the tree that `matches`, or null.
template <typename Predicate>
SplitChild* FindEntry(SplitChild& child, const Predicate& matches) {
    if (matches(child)) return &child;
    SplitNode* node = AsNode(child);
    if (!node) return nullptr;
    SplitChild* found = FindEntry(node->childA, matches);
    return found ? found : FindEntry(node->childB, matches);
}

// The record must have room for the whole tree: four panels and the three nodes that join them
// take 4 + 3 * 2 = 10 of its 50 bytes.
void WriteLayoutNode(const SplitChild& child, uint8_t*& cursor) {
    const SplitNode* node = AsNode(child);
    if (!node) {
        *cursor++ = static_cast<uint8_t>(std::get<PanelId>(child));
        return;
    }
    *cursor++ = kNodeMark;
    WriteLayoutNode(node->childA, cursor);
    WriteLayoutNode(node->childB, cursor);
    *cursor++ = static_cast<uint8_t>(node->kind);
}

// Consumes `bytes`, and each panel that it meets from `unplaced`.
std::optional<SplitChild> ReadLayoutNode(std::span<const uint8_t>& bytes, std::vector<PanelId>& unplaced) {
    const auto next = [&] { return std::exchange(bytes, bytes.subspan(1)).front(); };
    if (bytes.empty()) return {};
    if (const uint8_t first = next(); first != kNodeMark) {
        // An unknown id and a second occurrence of a panel both erase nothing, and so fail the
        // read.
        if (std::erase(unplaced, PanelId{first}) == 0) return {};
        return PanelId{first};
    }
    // Two statements rather than two arguments, whose order of evaluation is unspecified: A's
    // bytes come before B's. A run of node marks recurses only until the bytes run out.
    auto a = ReadLayoutNode(bytes, unplaced);
    auto b = ReadLayoutNode(bytes, unplaced);
    if (!a || !b || bytes.empty()) return {};
    // A kind above Right, such as 7, is read as Right rather than refused.
    return NewSplit(std::move(*a), std::move(*b), std::min(DockEdge{next()}, DockEdge::Right));
}

}  // namespace

void DockLayout::Reset() {
    panels_[PanelId::Preview] = {.contentMinimum = {100, 100}, .preferred = {100, 350}};
    panels_[PanelId::Stack] = {.contentMinimum = {330, 160}, .preferred = {450, 300}};
    panels_[PanelId::Editor] = {.contentMinimum = {330, 160}, .preferred = {420, 300}};
    panels_[PanelId::Browser] = {.contentMinimum = {230, 200}, .preferred = {420, 300}};
    sashes_.clear();
    root_ = NewSplit(NewSplit(PanelId::Preview, PanelId::Stack, DockEdge::Bottom),
                     NewSplit(PanelId::Editor, PanelId::Browser, DockEdge::Bottom), DockEdge::Right);
}

bool DockLayout::AnyVisible(const SplitChild& child) const {
    const SplitNode* node = AsNode(child);
    return node ? AnyVisible(node->childA) || AnyVisible(node->childB)
                : panels_[std::get<PanelId>(child)].visible;
}

// Sizes add up along the division, and the larger one counts across it. With Reset's values the
// content minimum is 330 + 330 wide, and as high as the larger of 100 + 160 and 160 + 200, so 660
// by 360.
KRSize DockLayout::MinimumSize(const SplitChild& child, Measure measure) const {
    const SplitNode* node = AsNode(child);
    if (!node) {
        const DockedPanel& panel = panels_[std::get<PanelId>(child)];
        return measure == Measure::Preferred ? panel.preferred : panel.contentMinimum;
    }
    if (!AnyVisible(node->childA)) return MinimumSize(node->childB, measure);
    if (!AnyVisible(node->childB)) return MinimumSize(node->childA, measure);

    const KRSize a = MinimumSize(node->childA, measure), b = MinimumSize(node->childB, measure);
    const auto along = Along(node->kind), across = Across(node->kind);
    KRSize size;
    // Without the sash, three panels in a row would creep a little with every layout.
    size.*along = a.*along + b.*along + (measure == Measure::Preferred ? kSashThickness : 0);
    size.*across = std::max(a.*across, b.*across);
    return size;
}

void DockLayout::SetPreferredSize(const SplitChild& child, KRSize target) {
    const SplitNode* node = AsNode(child);
    if (!node) {
        DockedPanel& panel = panels_[std::get<PanelId>(child)];
        panel.preferred = {std::max(panel.contentMinimum.width, target.width),
                           std::max(panel.contentMinimum.height, target.height)};
        return;
    }
    if (!AnyVisible(node->childA)) return SetPreferredSize(node->childB, target);
    if (!AnyVisible(node->childB)) return SetPreferredSize(node->childA, target);

    // A takes the change, and B only what A cannot.
    const auto along = Along(node->kind);
    // The sash that MinimumSize counts in comes off again. With a target of 800, A's content
    // minimum 330 and B's preferred 420, A gets 796 - 420 = 376. With a target of 700, A stops at
    // 330 and B gets 366.
    const int length = target.*along - kSashThickness;
    KRSize a = target, b = target;
    a.*along = std::max(MinimumSize(node->childA, Measure::Content).*along,
                        length - MinimumSize(node->childB, Measure::Preferred).*along);
    b.*along = length - a.*along;
    SetPreferredSize(node->childA, a);
    SetPreferredSize(node->childB, b);
}

void DockLayout::Arrange(KRSize area) {
    area_ = area;
    sashes_.clear();
    // With neither side visible LayoutNode would pass the cell on to B and give a hidden panel a
    // place, so a tree that shows nothing is left alone.
    if (AnyVisible(root_)) LayoutChild(root_, {0, 0, area.width, area.height});
}

void DockLayout::LayoutChild(const SplitChild& child, KRRect cell) {
    if (const SplitNode* node = AsNode(child)) return LayoutNode(*node, cell);
    DockedPanel& panel = panels_[std::get<PanelId>(child)];
    panel.place = {cell.x + kPanelMargin, cell.y + kPanelMargin, std::max(0, cell.width - 2 * kPanelMargin),
                   std::max(0, cell.height - 2 * kPanelMargin)};
    // The size without margins, which the halved surplus in LayoutNode makes up for: panels of 450
    // and 420 fill a length of 878, and the next layout gives A 450 + (878 - 870) / 2 = 454 again.
    panel.preferred = panel.place.Size();
}

void DockLayout::LayoutNode(const SplitNode& node, KRRect cell) {
    if (!AnyVisible(node.childA)) return LayoutChild(node.childB, cell);
    if (!AnyVisible(node.childB)) return LayoutChild(node.childA, cell);

    const auto along = Along(node.kind);
    const int length = cell.Size().*along;
    const int preferredA = MinimumSize(node.childA, Measure::Preferred).*along;
    const int preferredB = MinimumSize(node.childB, Measure::Preferred).*along;
    const int minimumA = MinimumSize(node.childA, Measure::Content).*along;
    const int minimumB = MinimumSize(node.childB, Measure::Content).*along;
    // Surplus and shortfall are halved. For a length of 800 with 450 and 420 preferred, A gets 450
    // + (800 - 870) / 2 = 415 and B 385. With a length of 600 and content minimums of 330, both
    // get 330 and together run past the cell.
    const int fairA = std::max(minimumA, preferredA + (length - preferredA - preferredB) / 2);
    const int lengthB = std::max(minimumB, length - fairA);
    const int lengthA = std::max(minimumA, length - lengthB);

    const bool bFirst = IsLeading(node.kind);
    const int boundary = bFirst ? lengthB : lengthA;
    LayoutChild(node.childA, Strip(cell, node.kind, bFirst ? boundary : 0, lengthA));
    LayoutChild(node.childB, Strip(cell, node.kind, bFirst ? 0 : boundary, lengthB));
    KRRect sash = Strip(cell, node.kind, boundary, kSashThickness);
    // Centres the bar on the boundary: at 415 it reaches from 413 to 417, over the margins of the
    // panels on both sides.
    sash.x -= kPanelMargin;
    sash.y -= kPanelMargin;
    sashes_.push_back({&node, sash});
}

int DockLayout::LimitSashOffset(const SplitNode& node, int offset) const {
    const auto slack = [&](const SplitChild& child) {
        const auto along = Along(node.kind);
        return MinimumSize(child, Measure::Preferred).*along - MinimumSize(child, Measure::Content).*along;
    };
    const bool bFirst = IsLeading(node.kind);
    // With 450 and 420 preferred and minimums of 330, the sash may go 120 back and 90 forward. Not
    // std::clamp, whose bounds must be in order: a panel in a cell of exactly its minimum prefers
    // 4 less, so its slack is -4 and the bounds can cross.
    return std::min(std::max(-slack(bFirst ? node.childB : node.childA), offset),
                    slack(bFirst ? node.childA : node.childB));
}

void DockLayout::MoveSash(const SplitNode& node, int offset) {
    const auto grow = [&](const SplitChild& child, int amount) {
        KRSize size = MinimumSize(child, Measure::Preferred);
        size.*Along(node.kind) += amount;
        SetPreferredSize(child, size);
    };
    // The offset counts right or down, so where B comes first a positive one shrinks A. Only
    // preferred sizes change here; Arrange turns them into places.
    const int growthOfA = IsLeading(node.kind) ? -offset : offset;
    grow(node.childA, growthOfA);
    grow(node.childB, -growthOfA);
}

KRRect DockLayout::DropBand(DropTarget target) const {
    if (!target.panel) return StripAtEdge({0, 0, area_.width, area_.height}, target.edge, kAreaBand);
    const KRRect place = panels_[*target.panel].place;
    // At 200, two opposite bands of 75 still leave 50 free in the middle; a panel of 199 gets
    // bands of 25.
    const bool roomy = place.Size().*Along(target.edge) >= kExtentForWideBand;
    return StripAtEdge(place, target.edge, roomy ? kWideBand : kNarrowBand);
}

std::optional<DropTarget> DockLayout::FindDropTarget(KRPoint cursor, PanelId dragged) const {
    // Where bands overlap the later one wins, so the area's own come last.
    std::optional<DropTarget> found;
    const auto consider = [&](std::optional<PanelId> panel) {
        for (const DockEdge edge : kEdges) {
            if (DropBand({panel, edge}).Contains(cursor)) found = DropTarget{panel, edge};
        }
    };
    for (const PanelId id : kPanelIds) {
        // Dock takes the dragged panel out before it looks for the target, so that panel must not
        // become its own target.
        if (id != dragged && panels_[id].visible) consider(id);
    }
    consider(std::nullopt);
    return found;
}

void DockLayout::RemovePanel(PanelId id) {
    // The panel needs a node above it. It has one as long as the tree holds all four panels, since
    // the root is then a node.
    SplitChild& parent = *FindEntry(root_, [id](const SplitChild& child) {
        const SplitNode* node = AsNode(child);
        return node && (IsPanel(node->childA, id) || IsPanel(node->childB, id));
    });
    SplitNode& node = *AsNode(parent);
    // Moved out first, because the assignment to parent destroys the node that owns the sibling.
    SplitChild sibling = std::move(IsPanel(node.childA, id) ? node.childB : node.childA);
    parent = std::move(sibling);
}

void DockLayout::Dock(PanelId dragged, DropTarget target) {
    sashes_.clear();
    RemovePanel(dragged);
    // With no target panel the predicate accepts the root at once, and the new node divides the
    // whole area.
    SplitChild& entry = *FindEntry(
        root_, [&](const SplitChild& child) { return !target.panel || IsPanel(child, *target.panel); });
    entry = NewSplit(std::move(entry), dragged, target.edge);
}

LayoutRecord DockLayout::WriteLayout() const {
    LayoutRecord record{};
    uint8_t* cursor = record.data();
    // After Reset the record begins FF FF 01 02 01 FF 03 04 01 03. The bytes behind the tree stay
    // zero, and ReadLayout does not look at them.
    WriteLayoutNode(root_, cursor);
    return record;
}

bool DockLayout::ReadLayout(const LayoutRecord& record) {
    std::span<const uint8_t> bytes = record;
    std::vector<PanelId> unplaced(kPanelIds.begin(), kPanelIds.end());
    auto tree = ReadLayoutNode(bytes, unplaced);
    // A lone panel also reads as a tree, so panels left over have to be ruled out here. The old
    // tree stays until this has passed.
    if (!tree || !unplaced.empty()) return false;
    sashes_.clear();
    root_ = std::move(*tree);
    return true;
}
