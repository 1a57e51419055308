// The two bars along the top of the main window: the menus' titles, and a toggle for each panel.
#pragma once

#include <optional>

#include "editor/docking/dock_layout.h"
#include "framework/panel.h"

class KRPainter;
class NBPanelManager;
class NimbrelInterface;

constexpr int32_t kBarHeight = 30;

// The bars' surface, which the main window continues between and beside them.
void PaintBarBackground(KRPainter& painter, int32_t width);

class NBMenuBar : public KRPanel {
public:
    NBMenuBar(NimbrelInterface* owner, KRPoint position);

private:
    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;

    NimbrelInterface& owner_;
    std::optional<int> highlighted_;
    bool menuOpen_ = false;
};

class NBPanelsBar : public KRPanel {
public:
    NBPanelsBar(KRObject* parent, NBPanelManager& manager);

private:
    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;

    NBPanelManager& manager_;
    std::optional<int> highlighted_;
};
