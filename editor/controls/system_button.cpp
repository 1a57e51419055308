/*
 * Draws a push button as a filled face, four edge lines and a centred label, in colours that
 * depend on hovering. A new label or a hover change asks for a repaint, and OnPaint works
 * everything out again from label_ and hovering.
 */
#include "editor/controls/system_button.h"

#include "editor/theme.h"
#include "framework/painter.h"
#include "framework/system/text.h"

namespace {

constexpr size_t kMaxLabelBytes = 63;

}  // namespace

NBSystemButton::NBSystemButton(KRObject* parent, KRPoint position, KRSize size, std::string_view label)
    : KRPanel(parent, position, size) {
    SetLabel(label);
}

void NBSystemButton::SetLabel(std::string_view label) {
    // The cut text is what Label returns, not the full one.
    label_ = Utf8Prefix(label, kMaxLabelBytes);
    Repaint();
}

void NBSystemButton::OnPaint() {
    const theme::ButtonColors& look = hovering ? theme::kHoveredButton : theme::kButton;
    // Case is ignored, so "Ok" gets the same look.
    const bool isOk = EqualsNoCase(label_, "OK");
    const int32_t right = GetSize().width - 1;
    const int32_t bottom = GetSize().height - 1;
    // Leaves out the last column and row, which belong to the right and bottom edges: at a width
    // of 80 the face covers 0 to 78.
    const KRRect face{0, 0, right, bottom};

    KRPainter painter(this);
    painter.FillRect(face, isOk ? look.okFace : look.face);
    painter.DrawLine({0, 0}, {0, bottom}, look.leftEdge);
    painter.DrawLine({0, 0}, {right, 0}, look.topEdge);
    painter.DrawLine({0, bottom}, {right, bottom}, look.bottomEdge);
    painter.DrawLine({right, 0}, {right, bottom}, look.rightEdge);
    painter.DrawTextInRect(label_, face, isOk ? theme::kBoldLabelFont : theme::kLabelFont, theme::kDialogText,
                           KRAlign::Center | KRAlign::Middle);
}

// A pressed button looks no different from a hovered one.
void NBSystemButton::OnMouse(KRMouseKind kind) {
    if (IsHoverChange(kind)) Repaint();
}
