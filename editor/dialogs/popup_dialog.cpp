/*
 * Shows a message with one or two buttons in a window sized to fit the text. The constructor
 * measures the message, builds the button row beneath it and then sets the final size. Keys and
 * buttons both close the window with kOk or kCancel, which ShowMessage ignores and Confirm turns
 * into a bool.
 */
#include "editor/dialogs/popup_dialog.h"

#include "editor/controls/text_control.h"
#include "editor/dialogs/dialog_parts.h"

namespace {

// What the dialog has around its message, the buttons included.
constexpr KRSize kMargins = {20, 70};

}  // namespace

NBPopupDialog::NBPopupDialog(KRObject* parent, std::string_view title, std::string_view message,
                             PopupButtons buttons)
    : KRWindow(parent, {}, {250, kMargins.height}, title), message_(message) {
    // The size passed to KRWindow is provisional. A text of 200 by 16 gives a window of 220 by 86,
    // with a gap of 41 above the buttons.
    const KRSize text = KRPainter::MeasureText(message, theme::kMessageFont);
    SetSizer(KRSizer::Column({Gap(text.height + 25), BuildButtonRow(buttons)}));
    SetSize({text.width + kMargins.width, text.height + kMargins.height});
    CenterOnParent();
}

// Either wording of YES carries kOk, so Confirm needs no case of its own for the question whether
// to cancel.
KRSizer NBPopupDialog::BuildButtonRow(PopupButtons buttons) {
    const bool cancelling = buttons == PopupButtons::YesCancelNo;
    const auto button = [&](const char* label, int32_t result) {
        return AddButton<&NBPopupDialog::OnButton>(this, {0, 0, cancelling ? 120 : 80, 35}, label, result);
    };
    if (buttons == PopupButtons::Ok) return KRSizer::Row({Stretch(), button("OK", kOk), Stretch()});
    return KRSizer::Row({Stretch(), button(cancelling ? "YES (CANCEL)" : "YES", kOk), Stretch(),
                         button("NO", kCancel), Stretch()});
}

void NBPopupDialog::OnPaint() {
    KRPainter painter(this);
    const KRSize size = GetSize();
    painter.Fill(theme::kDialogSurface);
    painter.DrawTextInRect(message_, {5, 15, size.width - 10, size.height - kMargins.height},
                           theme::kMessageFont, theme::kDialogText, KRAlign::Center);
}

// Escape gives kCancel even when OK is the only button.
bool NBPopupDialog::OnChar(wchar_t character) {
    if (character == kEnterChar) CloseWith(kOk);
    if (character == kEscapeChar) CloseWith(kCancel);
    return true;
}

void NBPopupDialog::OnButton(KRMouseKind kind) {
    if (kind == KRMouseKind::LeftUp) CloseWith(lastSenderId);
}

void ShowMessage(KRObject* parent, std::string_view title, std::string_view message) {
    NBPopupDialog(parent, title, message, PopupButtons::Ok).RunModal();
}

bool Confirm(KRObject* parent, std::string_view title, std::string_view question, PopupButtons buttons) {
    return NBPopupDialog(parent, title, question, buttons).RunModal() == KRWindow::kOk;
}
