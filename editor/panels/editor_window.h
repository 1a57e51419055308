// The "Editor" panel: the selection's name, a reset button, and its parameters.
#pragma once

#include <memory>

#include "editor/controls/interfaces.h"
#include "editor/panels/object_controls.h"
#include "flare/document.h"
#include "framework/panel.h"

class NBScrollBar;
class NBText;

class NBEditorWindow : public KRPanel, public NBParent, public NBScroll {
public:
    NBEditorWindow(KRObject* parent, NimbrelInterface& owner, FlareDocument& document);

    // For the stack, which keeps the selection. Null shows the global parameters.
    void ShowObject(std::shared_ptr<LensObject> object);
    NBObjectControls& Controls() { return *controls_; }
    // Scrolls to the row that holds one of the parameters' controls.
    void ScrollTo(const KRObject& control);
    // Ends a gesture that overwrote the shown values without going through their controls.
    void RecordNewValues();

    // The mouse handler of the panel's menu button.
    void ShowMenu(KRMouseKind kind);
    void SaveCustomObject(std::shared_ptr<LensObject> object);

    void PaintChildBackground(KRPainter& painter, KRPoint position, KRSize size) override;
    void OnWheel(int32_t value) override;
    void OnPaint() override;

private:
    void OnReset(KRMouseKind kind);

    NimbrelInterface& owner_;
    FlareDocument& document_;
    std::shared_ptr<LensObject> selected_;
    NBText* titleLabel_;
    NBObjectControls* controls_;
    NBScrollBar* scrollBar_;
};
