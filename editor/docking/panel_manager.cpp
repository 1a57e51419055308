/*
 * Runs a drag from press to drop and puts the layout's rectangles onto the child windows. A sash
 * or a panel's title starts the drag; BeginDrag takes a snapshot, captures the mouse and hides the
 * children. From then on moves update the drag's state for OnPaint, and the release changes the
 * layout in Drop. Each drag ends in ApplyLayout, which clears its state, arranges again and shows
 * the children.
 */
#include "editor/docking/panel_manager.h"

#include "editor/theme.h"
#include "framework/cursor.h"

namespace {

KRCursor SashCursor(const SashPlace& sash) {
    return IsStacked(sash.node->kind) ? KRCursor::ResizeUpDown : KRCursor::ResizeLeftRight;
}

// The part of a distance that a sash can follow.
int32_t AlongSashAxis(const SashPlace& sash, KRPoint distance) {
    return IsStacked(sash.node->kind) ? distance.y : distance.x;
}

void Place(KRObject& object, KRRect rect) {
    object.SetPosition(rect.Position());
    object.SetSize(rect.Size());
}

}  // namespace

// The window of one sash, which finds its place anew with each layout. It only starts a drag; the
// manager, holding the mouse, does the rest.
class NBSash : public KRPanel {
public:
    explicit NBSash(NBPanelManager* manager) : KRPanel(manager, {}, {}), manager_(*manager) {
        SetBackgroundColor(theme::kSash);
        Show(false);
    }

    // Null hides the sash.
    void Assign(const SashPlace* place) {
        // A copy, but its node pointer is good only until the tree changes, so ApplyLayout has to
        // assign again after that.
        place_ = place ? std::optional(*place) : std::nullopt;
        if (place) Place(*this, place->rect);
        Show(place != nullptr);
    }

private:
    void OnMouse(KRMouseKind kind) override {
        if (!place_) return;
        if (kind == KRMouseKind::Enter) SetCursorKind(SashCursor(*place_));
        // Hiding the sash for a drag may bring a Leave as well, and the resize cursor must outlast
        // it.
        if (kind == KRMouseKind::Leave && !manager_.HasCapture()) SetCursorKind(KRCursor::Arrow);
        if (IsLeftPress(kind)) manager_.BeginSashDrag(*place_);
    }

    NBPanelManager& manager_;
    std::optional<SashPlace> place_;
};

NBPanelManager::NBPanelManager(KRObject* parent) : KRPanel(parent, {}, {10, 10}) {
    for (NBSash*& sash : sashes_) sash = CreateChild<NBSash>(this);
    for (const PanelId id : kPanelIds) panels_[id] = CreateChild<NBPanel>(this, id);
}

NBPanel* NBPanelManager::PanelUnderCursor() const {
    for (NBPanel* panel : panels_.values) {
        if (panel->visible && panel->Bounds().Contains(CursorPosition())) return panel;
    }
    return nullptr;
}

void NBPanelManager::ApplyLayout() {
    // A drag is about places that may now change.
    drag_ = {};
    dragImage_ = {};
    // The drag is cleared before this, so OnCaptureLost, if the release leads to it, does not
    // start another layout.
    ReleaseMouse();

    const KRRedrawFreeze freeze(this);
    layout_.Arrange(GetSize());
    for (const PanelId id : kPanelIds) {
        const DockedPanel& docked = layout_.Panel(id);
        if (docked.visible) Place(*panels_[id], docked.place);
        panels_[id]->Show(docked.visible);
    }
    const std::vector<SashPlace>& places = layout_.Sashes();
    // Hidden panels leave fewer sashes than there are windows for them; the spare windows get null
    // and are hidden.
    for (size_t i = 0; i < sashes_.size(); ++i) sashes_[i]->Assign(i < places.size() ? &places[i] : nullptr);
}

void NBPanelManager::BeginSashDrag(SashPlace sash) {
    BeginDrag(SashDrag{sash, CursorPosition(), sash.rect});
    SetCursorKind(SashCursor(sash));
}

void NBPanelManager::BeginPanelDrag(PanelId id) {
    BeginDrag(PanelDrag{id});
    FollowCursor();
}

void NBPanelManager::BeginDrag(Drag drag) {
    Update();
    // Taken while the children still show, since it stands in for them until ApplyLayout brings
    // them back.
    dragImage_ = CaptureToBitmap(GetSize());
    SetFocus();
    CaptureMouse();
    drag_ = drag;
    const KRRedrawFreeze freeze(this);
    for (KRObject* child : children) child->Show(false);
}

void NBPanelManager::FollowCursor() {
    if (auto* drag = std::get_if<SashDrag>(&drag_)) {
        const SashPlace& sash = drag->sash;
        const int32_t offset =
            layout_.LimitSashOffset(*sash.node, AlongSashAxis(sash, CursorPosition() - sash.rect.Position()));
        drag->ghost = sash.rect;
        (IsStacked(sash.node->kind) ? drag->ghost.y : drag->ghost.x) += offset;
        SetCursorKind(SashCursor(sash));
    }
    if (auto* drag = std::get_if<PanelDrag>(&drag_)) {
        drag->target = layout_.FindDropTarget(CursorPosition(), drag->panel);
        SetCursorKind(KRCursor::Move);
    }
    Repaint();
}

void NBPanelManager::Drop() {
    const Drag ended = std::exchange(drag_, {});
    if (const auto* drag = std::get_if<SashDrag>(&ended))
        layout_.MoveSash(*drag->sash.node, AlongSashAxis(drag->sash, CursorPosition() - drag->pressPoint));
    if (const auto* drag = std::get_if<PanelDrag>(&ended); drag && drag->target)
        layout_.Dock(drag->panel, *drag->target);
    // Needed even when a panel was dropped on no target and the tree is unchanged, because the
    // children are still hidden.
    ApplyLayout();
}

void NBPanelManager::OnCaptureLost() {
    SetCursorKind(KRCursor::Arrow);
    // Losing the mouse in mid-drag gives the drag up: the layout was not touched yet, so applying
    // it restores the old picture.
    if (!std::holds_alternative<std::monostate>(drag_)) ApplyLayout();
}

void NBPanelManager::OnMouse(KRMouseKind kind) {
    if (!HasCapture()) return;
    if (kind == KRMouseKind::Move) FollowCursor();
    if (kind == KRMouseKind::LeftUp) Drop();
}

void NBPanelManager::OnPaint() {
    KRPainter painter(this);
    painter.Fill(theme::kBackdrop);
    painter.DrawImage(dragImage_);
    if (const auto* drag = std::get_if<SashDrag>(&drag_)) painter.FillRect(drag->ghost, theme::kSashGhost);
    if (const auto* drag = std::get_if<PanelDrag>(&drag_)) {
        painter.DrawRect(layout_.Panel(drag->panel).place, theme::kPanelDropBand, 2);
        if (const auto target = drag->target)
            painter.FillRect(layout_.DropBand(*target),
                             target->panel ? theme::kPanelDropBand : theme::kAreaDropBand);
    }
}

void NBPanelManager::OnSize() {
    // A change of size during a drag ends it too, as ApplyLayout clears the drag.
    ApplyLayout();
}
