/*
 * Paints one parameter's label and, on a right click, offers to reset, copy or paste it. The row
 * works straight on the list it refers to, through the parameter clipboard, and has the editor
 * record the new values after a reset or a paste.
 */
#include "editor/panels/parameter_row.h"

#include "editor/main_window.h"
#include "editor/panels/editor_window.h"
#include "editor/panels/parameter_clipboard.h"
#include "editor/theme.h"
#include "framework/painter.h"
#include "framework/popup_menu.h"

namespace {

constexpr int32_t kGroupHeight = 28;
constexpr int32_t kRowHeight = 23;

// Starts at 1, so that 0 is no command; ShowMenu changes nothing on a value it has no case for.
enum class RowCommand { Title = 1, Reset, Copy, Paste };

}  // namespace

// Static, so that a row's height can be had before the row is made.
int32_t NBCopyPaste::HeightFor(const FlareParameter& parameter) {
    return parameter.kind == ParamKind::Group ? kGroupHeight : kRowHeight;
}

NBCopyPaste::NBCopyPaste(KRObject* parent, NimbrelInterface& owner, int32_t top, LensObject& list,
                         FlareParameter& parameter)
    : KRPanel(parent, {0, top}, {parent->GetSize().width, HeightFor(parameter)}),
      owner_(owner),
      parameter_(parameter),
      list_(list) {}

void NBCopyPaste::OnPaint() {
    KRPainter painter(this);
    if (parameter_.kind == ParamKind::Group) {
        painter.Fill(theme::kGroupRow);
        painter.DrawTextAt(parameter_.label, {15, 7}, theme::kGroupFont, theme::kLabelText);
    } else {
        // With kSecondNumberDisabled the first number can still be edited, so the label keeps its
        // usual colour.
        const bool disabled = parameter_.disabled == kParamDisabled;
        painter.Fill(theme::kSurface);
        painter.DrawTextAt(parameter_.label, {32, 5}, theme::kLabelFont,
                           disabled ? theme::kDisabledText : theme::kLabelText);
    }
}

void NBCopyPaste::OnMouse(KRMouseKind kind) {
    if (kind == KRMouseKind::RightUp) ShowMenu();
}

void NBCopyPaste::ShowMenu() {
    const bool canPaste = gParameterClipboard.CanPasteOnto(parameter_);
    // False with nothing copied: Paste is then greyed out without the remark about types.
    const bool differs = gParameterClipboard.copiedRow && !canPaste;
    KRPopupMenu menu(this);
    menu.AddItem(RowCommand::Title, parameter_.label, {.enabled = false});
    menu.AddSeparator();
    menu.AddItem(RowCommand::Reset, "Reset");
    menu.AddItem(RowCommand::Copy, "Copy");
    menu.AddItem(RowCommand::Paste, differs ? "Paste (Different type)" : "Paste", {.enabled = canPaste});

    switch (RowCommand{menu.TrackAtCursor()}) {
    case RowCommand::Reset: ResetRow(list_, parameter_); break;
    case RowCommand::Paste: gParameterClipboard.Paste(list_, parameter_); break;
    // Copying changes no parameter, so it returns before the recording below.
    case RowCommand::Copy: return gParameterClipboard.Copy(list_, parameter_);
    default: return;
    }
    owner_.Editor().RecordNewValues();
}
