/*
 * Runs a small modal dialog with one text field and returns what was typed. Both buttons and the
 * Enter and Escape keys end in Finish, which stores the text and closes the window with a result.
 * AskName turns that result into a name or nothing.
 */
#include "editor/dialogs/input_dialog.h"

#include "editor/dialogs/dialog_parts.h"

namespace {

constexpr KRRect kField = {15, 15, 170, 15};

const char* TitleFor(NameKind kind) {
    switch (kind) {
    case NameKind::CustomObject: return "Custom object name";
    case NameKind::Folder: return "New folder name";
    default: return "Preset name";
    }
}

}  // namespace

NBInputDialog::NBInputDialog(KRObject* parent, NameKind kind, std::string_view initialText)
    : KRWindow(parent, {}, {200, 80}, TitleFor(kind)),
      edit_(CreateChild<NBTextControl>(this, static_cast<NBTextClient*>(this), kField.Position(),
                                       kField.Size(), initialText, kMaxTypedNameLength)) {
    AddButton<&NBInputDialog::OnButton>(this, {15, 40, 80, 35}, "OK", kOk);
    AddButton<&NBInputDialog::OnButton>(this, {105, 40, 80, 35}, "CANCEL", kCancel);
    CenterOnParent();
    edit_->SetFocus();
}

// Reads the field before closing, because AskName takes `text` from the dialog after RunModal has
// returned.
void NBInputDialog::Finish(int32_t result) {
    text = edit_->GetText();
    CloseWith(result);
}

void NBInputDialog::OnPaint() {
    KRPainter painter(this);
    painter.Fill(theme::kDialogSurface);
    PaintNameFrame(painter, {kField.x - 2, kField.y - 4, kField.width + 2, kField.height + 6}, kField);
}

void NBInputDialog::OnButton(KRMouseKind kind) {
    // The buttons' ids are the dialog results themselves, so the id passes straight through.
    if (kind == KRMouseKind::LeftDown) Finish(lastSenderId);
}

bool NBInputDialog::OnTextChar(wchar_t character) {
    if (character != kEnterChar && character != kEscapeChar) return true;
    Finish(character == kEnterChar ? kOk : kCancel);
    return false;
}

std::optional<std::string> AskName(KRObject* parent, NameKind kind, std::string_view initialText) {
    NBInputDialog dialog(parent, kind, initialText);
    if (dialog.RunModal() != KRWindow::kOk) return {};
    // OK on an empty field gives an empty string, which is not the same as nothing.
    return dialog.text;
}
