// The docking area. It gives windows to a DockLayout, and runs the dragging of sashes and panels: for as
// long as a drag lasts it holds the mouse, and shows a snapshot in place of its children.
#pragma once

#include <array>
#include <variant>

#include "editor/docking/dock_layout.h"
#include "editor/docking/dock_panel.h"
#include "framework/panel.h"

class NBSash;

class NBPanelManager : public KRPanel {
public:
    explicit NBPanelManager(KRObject* parent);

    NBPanel& Panel(PanelId id) const { return *panels_[id]; }
    // Null over a sash, and outside the area.
    NBPanel* PanelUnderCursor() const;

    // Whoever changes the layout calls ApplyLayout afterwards.
    DockLayout& Layout() { return layout_; }
    void ApplyLayout();

    void BeginSashDrag(SashPlace sash);
    void BeginPanelDrag(PanelId id);

private:
    struct SashDrag {
        SashPlace sash;
        KRPoint pressPoint;
        KRRect ghost;
    };
    struct PanelDrag {
        PanelId panel;
        std::optional<DropTarget> target;
    };
    using Drag = std::variant<std::monostate, SashDrag, PanelDrag>;

    void BeginDrag(Drag drag);
    void FollowCursor();
    void Drop();

    void OnCaptureLost() override;
    void OnMouse(KRMouseKind kind) override;
    void OnPaint() override;
    void OnSize() override;

    DockLayout layout_;
    PerPanel<NBPanel*> panels_;
    std::array<NBSash*, kPanelIds.size() - 1> sashes_;
    Drag drag_;
    KRBitmap dragImage_;
};
