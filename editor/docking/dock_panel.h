// The frame around one of the docked panels: a title to drag it by, and perhaps a menu button.
#pragma once

#include <optional>

#include "editor/docking/dock_layout.h"
#include "framework/panel.h"

class NBPanelManager;

const char* PanelTitle(PanelId id);

class NBPanel : public KRPanel {
public:
    NBPanel(NBPanelManager* manager, PanelId panelId);

    // `content` is a child of this panel.
    void SetContent(KRPanel* content);
    // Returns the menu button, whose mouse handler the caller sets.
    KRObject& SetContentWithMenu(KRPanel* content);
    KRPanel* Content() const { return content_; }

private:
    void PlaceContent(KRPanel* content, KRSizer header);
    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;

    NBPanelManager& manager_;
    const PanelId panelId_;
    KRPanel* content_ = nullptr;
    std::optional<KRPoint> pressPoint_;  // from a press on the title until that becomes a drag or ends
};
