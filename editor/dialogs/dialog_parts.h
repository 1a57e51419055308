// What the editor's dialogs have in common.
#pragma once

#include <string_view>

#include "editor/controls/scroll_bar.h"
#include "editor/controls/system_button.h"
#include "editor/theme.h"
#include "framework/painter.h"

// The button reports to `Handler`, a member of the dialog, under this id.
template <auto Handler, typename Dialog, typename Id>
NBSystemButton* AddButton(Dialog* dialog, KRRect bounds, std::string_view label, Id id) {
    auto* button = CreateChild<NBSystemButton>(dialog, bounds.Position(), bounds.Size(), label);
    button->template SetMouseHandler<Handler>(dialog, id);
    return button;
}

// An input hook for a dialog with one list: the wheel scrolls it wherever the pointer is.
inline void ScrollOnWheel(KRInputEvent& event, NBScrollBar& scrollBar) {
    if (event.kind != KRInputKind::Wheel) return;
    scrollBar.ScrollByWheel(event.value);
    event.pass = false;
}

// The strip of buttons, from its ridge at `top` to the bottom of the dialog.
inline void PaintFooter(KRPainter& painter, KRSize dialog, int top, KRColor surface) {
    painter.FillRect({0, top, dialog.width, dialog.height - top}, surface);
    for (const KRColor color : theme::kFooterRidge) {
        painter.DrawLine({0, top}, {dialog.width, top}, color);
        ++top;
    }
}

// The frame around a name field, and a white margin above its text.
inline void PaintNameFrame(KRPainter& painter, KRRect frame, KRRect field) {
    painter.DrawBox(frame, theme::kBlack, theme::kFieldFrame);
    painter.FillRect({field.x, field.y - 2, field.width, field.height}, theme::kWhite);
}
