/*
 * Edits a float in place, either by dragging or by typing into an edit box that opens after a
 * click without movement. Both ways write through Store, so onStore runs before the editor hears
 * of the value. A drag previews at each step and is recorded when the mouse capture ends; a typed
 * value is recorded on commit. The flag typing_ and the optional drag_ say which mode the field is
 * in, and mouse handling and painting depend on them.
 */
#include "editor/controls/float_control.h"

#include "editor/main_window.h"
#include "editor/theme.h"
#include "framework/cursor.h"
#include "framework/painter.h"

namespace {

constexpr int kMaxTypedLength = 20;
constexpr int32_t kUnderlineY = 15;

int32_t WidthOf(const std::string& text) {
    return KRPainter::MeasureText(text, theme::kLabelFont).width;
}

KRSize SizeShowing(float value, NumberFormat format) {
    return {WidthOf(format.Digits(value) + format.Unit()), NBControlFloat::kTypingSize.height};
}

}  // namespace

NBControlFloat::NBControlFloat(KRObject* parent, NimbrelInterface* owner, NBParent* background,
                               bool addToTabOrder, KRPoint position, float* value, NumberFormat format,
                               const uint8_t* state, uint8_t stateMask)
    : NBControl(parent, owner, KRRect::At(position, SizeShowing(*value, format)), state, stateMask),
      background_(background),
      value_(value),
      format_(format) {
    minimumSize = {10, kTypingSize.height};
    if (addToTabOrder && owner) owner->AddNumericField(*this);
}

std::string NBControlFloat::FormatValue(bool withUnit) const {
    return format_.Digits(*value_) + (withUnit ? format_.Unit() : "");
}

void NBControlFloat::Store(float value) {
    *value_ = value;
    if (onStore) onStore();
}

void NBControlFloat::BeginTypedEntry() {
    if (owner_) owner_->SetCurrentField(*this);
    if (!editBox_) {
        // The box is 36 by 14, which leaves a border of two pixels inside the 40 by 18 field for
        // the frame that OnPaint draws.
        editBox_ = CreateChild<NBTextControl>(this, static_cast<NBTextClient*>(this), KRPoint{2, 2},
                                              KRSize{kTypingSize.width - 4, kTypingSize.height - 4}, "",
                                              kMaxTypedLength);
        // With the font's margins "100.0" does not fit, and would show as "00.0".
        SendMessageW(editBox_->hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    }
    // Set before the resize and the focus change, so that a paint from here on draws the typing
    // frame and doesn't shrink the field to its text.
    typing_ = true;
    SetSize(kTypingSize);
    editBox_->Show(true);
    // The focus moves first: the field that loses it may change this value, and restores the usual keys.
    editBox_->SetFocus();
    editBox_->SetText(FormatValue(/*withUnit=*/false));
    editBox_->SelectAll();
    if (owner_) owner_->BuildKeyTable(KeyMode::TextEntry);
    parent->Repaint();
}

void NBControlFloat::CommitTypedValue(bool apply) {
    // Clearing the flag first makes a nested call harmless: if hiding the edit box takes its
    // focus, OnTextFocusLost calls this again with apply set, and without the guard Escape would
    // store the text.
    if (!std::exchange(typing_, false)) return;
    if (owner_) owner_->BuildKeyTable(KeyMode::Normal);
    editBox_->Show(false);
    parent->Repaint();
    if (!apply) return;

    // Text that isn't a number falls back to the present value. If the confined result equals what
    // is stored, nothing is written or recorded.
    const float typed = format_.Confine(ParseNumber(editBox_->GetText()).value_or(*value_));
    if (typed == *value_) return;
    Store(typed);
    FinishGesture();
}

bool NBControlFloat::OnTextChar(wchar_t character) {
    if (character != kEnterChar && character != kEscapeChar) return true;
    CommitTypedValue(/*apply=*/character == kEnterChar);
    return false;
}

void NBControlFloat::OnMouse(KRMouseKind kind) {
    if (IsDisabled()) {
        // A field can become disabled in the middle of a drag or while typing; both are ended
        // here, and the typed text is kept.
        ReleaseMouse();
        return CommitTypedValue(/*apply=*/true);
    }
    // Comes before the typing check, so the arrow returns even when the pointer leaves during
    // typing.
    if (kind == KRMouseKind::Leave) SetCursorKind(KRCursor::Arrow);
    if (typing_) return;
    if (kind == KRMouseKind::Enter) SetCursorKind(KRCursor::ResizeLeftRight);
    if (IsLeftPress(kind)) {
        CaptureMouse();
        // Screen coordinates keep the distances right even if the field itself is moved during the
        // drag.
        drag_ = Drag{ToScreen(CursorPosition())};
    }
    if (kind == KRMouseKind::Move && drag_) ContinueDrag();
    if (kind == KRMouseKind::LeftUp && drag_) OnRelease();
}

void NBControlFloat::ContinueDrag() {
    const KRPoint cursor = ToScreen(CursorPosition());
    const KRPoint distance = cursor - drag_->lastCursor;
    // A move message without any distance doesn't count as movement, so the press can still become
    // a click.
    if (distance == KRPoint{}) return;
    // Each step measures from the last one: going from x = 200 to 203 and then 205 passes on 3 and
    // then 2. Once set, moved stays set, even if the cursor returns to its start.
    drag_ = Drag{cursor, /*moved=*/true};
    Store(format_.Dragged(*value_, distance.x, distance.y));
    NotifyChange();
    RepaintNow();
    if (owner_) owner_->DocumentChanged(Change::Preview);
}

void NBControlFloat::OnRelease() {
    // Worked out before the release, because OnCaptureLost empties drag_.
    const bool clicked = !drag_->moved && ClientRect().Contains(CursorPosition());
    ReleaseMouse();
    if (clicked) BeginTypedEntry();
}

// Every drag ends here, by the button's release or otherwise, and the value stays where it got to.
void NBControlFloat::OnCaptureLost() {
    if (!drag_) return;
    // Emptied before the notifications, so losing the capture again during them finds no drag and
    // returns.
    const bool moved = std::exchange(drag_, {})->moved;
    NotifyChange();
    if (moved) FinishGesture();
}

void NBControlFloat::OnPaint() {
    if (typing_) return KRPainter(this).DrawBox(ClientRect(), theme::kBlack, theme::kNumber);
    paintedValue_ = *value_;
    FitToText();
    KRPainter painter(this);
    if (background_) {
        background_->PaintChildBackground(painter, GetPosition(), GetSize());
    } else {
        painter.Fill(theme::kSurface);
    }
    PaintNumber(painter);
}

void NBControlFloat::FitToText() {
    const KRSize size = SizeShowing(*value_, format_);
    // Without this check each paint would ask the parent for another one, without end. The parent
    // repaints on a change because its layout may depend on this field's width.
    if (size == GetSize()) return;
    SetSize(size);
    parent->Repaint();
}

void NBControlFloat::PaintNumber(KRPainter& painter) const {
    const KRColor color = IsDisabled() ? theme::kDisabledText : theme::kNumber;
    painter.DrawTextAt(FormatValue(/*withUnit=*/true), {0, 2}, theme::kLabelFont, color);
    const int32_t width = WidthOf(FormatValue(/*withUnit=*/false));
    // Dots the line under the digits but not the unit: a width of 7 puts dots at x = 0, 2, 4 and
    // 6.
    for (int32_t x = 0; x < width; x += 2) painter.FillRect({x, kUnderlineY, 1, 1}, color);
}
