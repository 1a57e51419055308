/*
 * Shows a name that lives in someone else's buffer and lets the user edit it in place. BeginEdit
 * lays a text box over the label and switches the key table to text entry; CommitEdit undoes both
 * and, if asked, writes the text back. Enter and losing the focus apply the edit, Escape drops it.
 * A set editBox_ means that an edit is open.
 */
#include "editor/controls/text_label.h"

#include <algorithm>

#include "editor/main_window.h"
#include "editor/theme.h"
#include "framework/cursor.h"
#include "framework/painter.h"
#include "framework/system/text.h"

namespace {

constexpr KRSize kSmallestSize = {40, 20};
constexpr KRSize kEditingSize = {110, 18};
constexpr int kMaxTypedLength = 62;

}  // namespace

NBText::NBText(KRObject* parent, NBParent* background, NimbrelInterface& owner, KRPoint position,
               std::span<char> text, int32_t maxWidth)
    : KRPanel(parent, position, kSmallestSize),
      maxWidth_(maxWidth),
      background_(background),
      owner_(owner),
      text_(text) {
    FitToText();
}

void NBText::SetText(std::span<char> text) {
    // Must come before text_ changes, while the open box still belongs to the old name.
    CommitEdit(/*apply=*/false);
    text_ = text;
    FitToText();
    Repaint();
}

void NBText::FitToText() {
    // OnPaint calls this too, and must not shrink the panel under an open box.
    if (text_.empty() || editBox_) return;
    const int32_t width = KRPainter::MeasureText(text_.data(), theme::kNameFont).width;
    // With a maxWidth_ of 100, a text of 130 gets 100 and one of 12 gets 40.
    SetSize({std::min(maxWidth_, std::max(kSmallestSize.width, width)), kSmallestSize.height});
}

void NBText::BeginEdit() {
    if (text_.empty() || editBox_) return;
    editBox_ = CreateChild<NBTextControl>(this, static_cast<NBTextClient*>(this), KRPoint{2, 2},
                                          KRSize{kEditingSize.width - 4, kEditingSize.height}, text_.data(),
                                          kMaxTypedLength);
    SetSize(kEditingSize);
    editBox_->SelectAll();
    editBox_->SetFocus();
    owner_.BuildKeyTable(KeyMode::TextEntry);
    parent->Repaint();
}

void NBText::CommitEdit(bool apply) {
    if (!editBox_) return;
    // The text has to be taken before the box is deleted.
    if (apply) StoreText(text_, editBox_->GetText());
    DeleteChild(editBox_);
    owner_.BuildKeyTable(KeyMode::Normal);
    Repaint();
    // Comes last, when the new name is stored and the box is gone. A dropped edit changed nothing
    // and reports nothing.
    if (apply) owner_.DocumentChanged(Change::Record);
}

bool NBText::OnTextChar(wchar_t character) {
    if (character != kEnterChar && character != kEscapeChar) return true;
    CommitEdit(/*apply=*/character == kEnterChar);
    // The box has just been deleted, so it must not get the character.
    return false;
}

void NBText::OnPaint() {
    FitToText();  // the name also changes through other labels, and by pasting
    KRPainter painter(this);
    if (editBox_) return painter.DrawBox(ClientRect(), theme::kBlack, theme::kFieldFrame);
    background_->PaintChildBackground(painter, GetPosition(), GetSize());
    if (!text_.empty()) painter.DrawTextAt(text_.data(), {0, 2}, theme::kNameFont, theme::kNameText);
}

void NBText::OnMouse(KRMouseKind kind) {
    if (kind == KRMouseKind::Enter) SetCursorKind(KRCursor::IBeam);
    if (kind == KRMouseKind::Leave) SetCursorKind(KRCursor::Arrow);
    if (kind == KRMouseKind::LeftDown) BeginEdit();
}
