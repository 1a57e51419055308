/*
 * Carries a control's change outwards, first to the handler its panel has set and then to the
 * editor, either of which may be absent. It also finds and repaints the controls whose value has
 * moved on.
 */
#include "editor/controls/control.h"

#include "editor/main_window.h"

NBControl::NBControl(KRObject* parent, NimbrelInterface* owner, KRRect bounds, const uint8_t* state,
                     uint8_t stateMask)
    : KRPanel(parent, bounds.Position(), bounds.Size()),
      owner_(owner),
      state_(state),
      stateMask_(stateMask) {}

void NBControl::NotifyChange() {
    if (onChange_) onChange_(changeTarget_, changeId_, *this);
}

void NBControl::FinishGesture() {
    if (owner_) owner_->DocumentChanged(state_ ? Change::Record : Change::Refresh);
}

void NBControl::RepaintOnHover(KRMouseKind kind) {
    if (IsHoverChange(kind)) Repaint();
}

void RepaintStaleControls(KRObject& window) {
    if (const auto* control = dynamic_cast<NBControl*>(&window); control && control->IsStale())
        window.Repaint();
    // The search goes on below panels that aren't controls, and below stale controls too.
    for (KRObject* child : window.children) RepaintStaleControls(*child);
}
