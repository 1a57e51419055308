/*
 * Paints the parts of a choice control from the size and flags it is given, and keeps no state.
 * The box has to come first, since its fill would cover the text and the arrow.
 */
#include "editor/controls/choice_look.h"

#include "editor/theme.h"

namespace {

constexpr int32_t kTextX = 8;
constexpr int32_t kTextHeight = 20;

KRColor TextColor(bool enabled) {
    return enabled ? theme::kLabelText : theme::kDisabledText;
}

}  // namespace

void PaintChoiceBox(KRPainter& painter, KRSize size, bool hovering, bool enabled) {
    const auto [width, height] = size;
    painter.FillGradient({0, 0, width, height}, theme::kChoiceRimTop, theme::kChoiceRimBottom);
    painter.DrawBox({1, 1, width - 2, height - 2}, theme::kChoiceFill,
                    hovering && enabled ? theme::kHoverFrame : theme::kBlack);
    // A disabled box goes without the raised face and shows the plain fill.
    if (enabled)
        painter.FillGradient({3, 2, width - 6, height - 5}, theme::kChoiceFaceTop, theme::kChoiceFaceBottom);
}

void PaintChoiceText(KRPainter& painter, std::string_view text, int32_t width, bool enabled, int32_t indent) {
    // The clip starts at the text's left edge. A box 100 wide with an arrow passes 70, so the text
    // ends before x = 78, just short of the separator at 79. An indent moves the text but not the
    // clip.
    painter.SetClip({kTextX, 0, width, kTextHeight});
    painter.DrawTextAt(text, {kTextX + indent, 1}, theme::kLabelFont, theme::kBlack);
    painter.DrawTextAt(text, {kTextX + indent, 2}, theme::kLabelFont, TextColor(enabled));
    painter.ResetClip();
}

void PaintChoiceArrow(KRPainter& painter, KRSize size, bool enabled) {
    int32_t x = size.width - 21;
    for (const KRColor color : theme::kChoiceSeparator) {
        painter.DrawLine({x, 4}, {x, size.height - 4}, color);
        ++x;
    }
    for (int32_t line = 0; line < 5; ++line) {
        // The rows are 9, 7, 5, 3 and 1 pixels wide, each starting one pixel further right, which
        // makes a triangle pointing down.
        painter.FillRect({size.width - 14 + line, 6 + line, 9 - 2 * line, 1}, TextColor(enabled));
    }
}
