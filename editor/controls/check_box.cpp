/*
 * Flips an integer that lives outside the box and paints the box and tick from it. A press writes
 * the value, tells the change handler, repaints and then tells the editor, in that order.
 */
#include "editor/controls/check_box.h"

#include "editor/theme.h"
#include "framework/painter.h"

namespace {

// A state byte of 2 gives 2 & 1 = 0, so the box still works.
constexpr uint8_t kDisablingBit = 1;

void PaintTick(KRPainter& painter, int32_t raise, KRColor color) {
    // With raise 1 the corner lies at (7, 9) instead of (7, 10), so the whole tick moves up one
    // pixel.
    const KRPoint corner = {7, 10 - raise};
    painter.DrawLine({3, 6 - raise}, corner, color, 2);
    painter.DrawLine(corner, {15, 2 - raise}, color, 2);
}

}  // namespace

NBCheckBox::NBCheckBox(KRObject* parent, NimbrelInterface* owner, KRPoint position, KRSize size,
                       std::string_view label, int32_t* value, const uint8_t* state)
    : NBControl(parent, owner, KRRect::At(position, size), state, kDisablingBit),
      value_(value),
      label_(label) {}

void NBCheckBox::OnPaint() {
    const bool enabled = !IsDisabled();
    KRPainter painter(this);
    painter.Fill(theme::kSurface);
    painter.FillGradient({0, 0, 16, 15}, theme::kChoiceRimTop, theme::kCheckRimBottom);
    painter.DrawBox({1, 1, 14, 13}, theme::kChoiceFill,
                    hovering && enabled ? theme::kHoverFrame : theme::kBlack);
    if (enabled) painter.FillGradient({3, 3, 10, 9}, theme::kChoiceFaceTop, theme::kChoiceFaceBottom);
    painter.DrawTextAt(label_, {19, 1}, theme::kLabelFont, enabled ? theme::kWhite : theme::kDisabledText);
    if (*value_ == 0) return;
    // The shadow goes first, and the tick one pixel higher covers part of it.
    PaintTick(painter, 0, theme::kTickShadow);
    PaintTick(painter, 1, theme::kTick);
}

void NBCheckBox::OnMouse(KRMouseKind kind) {
    RepaintOnHover(kind);
    if (!IsLeftPress(kind) || IsDisabled()) return;
    *value_ = *value_ == 0;
    // The handler runs before the repaint, so what is painted includes any change it makes to the
    // value.
    NotifyChange();
    RepaintNow();
    FinishGesture();
}
