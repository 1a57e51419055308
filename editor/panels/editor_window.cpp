/*
 * Shows the selected object's name above a scrolling list of its parameters, or the document's
 * global parameters when nothing is selected. The stack passes the selection to ShowObject, which
 * hands it on to the controls. These write straight into the object. Reset and Paste Settings
 * overwrite values without going through the controls, so both finish in RecordNewValues, which
 * applies the parameter rules and has the main window render and record the change.
 */
#include "editor/panels/editor_window.h"

#include "editor/controls/button.h"
#include "editor/controls/scroll_bar.h"
#include "editor/controls/text_label.h"
#include "editor/dialogs/input_dialog.h"
#include "editor/main_window.h"
#include "editor/panels/object_list.h"
#include "editor/panels/save_flow.h"
#include "editor/panels/stack_window.h"
#include "editor/theme.h"
#include "framework/painter.h"
#include "framework/popup_menu.h"

namespace {

constexpr int32_t kTitleHeight = 45;
constexpr int32_t kMaxTitleWidth = 210;

// Starts at 1 because a dismissed menu answers 0, which then matches no case in ShowMenu.
enum class SettingsCommand { CopySettings = 1, PasteSettings, SaveCustomObject };

// The visible area, in which the scroll bar moves the rows.
class NBEditorPanel : public KRPanel {
public:
    NBEditorPanel(KRObject* parent, NimbrelInterface& owner)
        : KRPanel(parent, {}, {5, 5}), controls(CreateChild<NBObjectControls>(this, owner)) {
        SetBackgroundColor(theme::kSurface);
    }

    void OnSize() override {
        // Only the width follows the visible area. The height is that of the full list of rows,
        // which SetParameters works out.
        controls->SetSize({GetSize().width, controls->GetSize().height});
        // A taller area can uncover rows that have not been made yet.
        controls->CreateRowsInView();
    }

    NBObjectControls* const controls;
};

}  // namespace

NBEditorWindow::NBEditorWindow(KRObject* parent, NimbrelInterface& owner, FlareDocument& document)
    : KRPanel(parent, {}, {334, 200}), owner_(owner), document_(document) {
    titleLabel_ = CreateChild<NBText>(this, this, owner, KRPoint{14, 11}, std::span<char>(), kMaxTitleWidth);
    // Hidden until an object is shown. For the global parameters OnPaint draws a fixed title in
    // its place.
    titleLabel_->Show(false);
    auto* reset = CreateChild<NBButton>(this, nullptr, KRPoint{},
                                        NBButtonImages{Icon::Reset, Icon::Reset, Icon::ResetHover});
    reset->SetMouseHandler<&NBEditorWindow::OnReset>(this);
    auto* panel = CreateChild<NBEditorPanel>(this, owner);
    controls_ = panel->controls;
    scrollBar_ = CreateChild<NBScrollBar>(this, controls_);
    SetSizer(KRSizer::Column({Gap(14), KRSizer::Row({Stretch(), reset, Gap(10)}), Gap(16),
                              Expanding(KRSizer::Row({Expanding(panel), scrollBar_}))}));
}

void NBEditorWindow::ShowObject(std::shared_ptr<LensObject> object) {
    // The label is set before the move below, which leaves `object` null.
    titleLabel_->SetText(object ? object->name : std::span<char>());
    titleLabel_->Show(object != nullptr);
    selected_ = std::move(object);
    Repaint();  // first, since the new rows paint themselves at once
    // The document outlives the editor, so its "share" owns nothing.
    controls_->SetParameters(selected_ ? selected_ : std::shared_ptr<LensObject>(selected_, &document_));
}

void NBEditorWindow::ScrollTo(const KRObject& control) {
    // A control may sit several levels deep, so this climbs to the ancestor directly under the
    // rows' panel. The control must be a descendant of that panel, or the climb would run past the
    // top.
    const KRObject* row = &control;
    while (row->parent != controls_) row = row->parent;
    scrollBar_->ScrollIntoView(row->GetPosition().y, row->GetSize().height);
}

void NBEditorWindow::RecordNewValues() {
    // The rules run first, so that both the rendered preview and the recorded step contain their
    // result.
    controls_->ApplyParameterRules();
    owner_.DocumentChanged(Change::Record);
}

void NBEditorWindow::OnReset(KRMouseKind kind) {
    if (kind != KRMouseKind::LeftDown) return;
    if (selected_) {
        ResetParameters(selected_->parameters);
    } else {
        // The global parameters are not an object of the stack's list, and the stack has its own
        // way of resetting them.
        owner_.Stack().ResetGlobalParameters();
    }
    RecordNewValues();
}

void NBEditorWindow::ShowMenu(KRMouseKind kind) {
    if (kind != KRMouseKind::LeftDown) return;
    // The document is itself a LensObject, so copying and pasting work the same way for the global
    // parameters.
    LensObject& shown = selected_ ? *selected_ : document_;
    std::optional<LensObject>& clipboard = owner_.lensObjectClipboard;
    KRPopupMenu menu(this);
    menu.AddItem(SettingsCommand::SaveCustomObject, "Save Custom Object", {.enabled = selected_ != nullptr});
    menu.AddSeparator();
    menu.AddItem(SettingsCommand::CopySettings, "Copy Settings");
    // Pasting needs a filled clipboard of the same object type. This check is also what makes the
    // dereference of the clipboard below valid.
    menu.AddItem(SettingsCommand::PasteSettings, "Paste Settings",
                 {.enabled = clipboard && clipboard->type == shown.type});

    switch (SettingsCommand{menu.Track({GetSize().width - kPanelMenuInset, 0})}) {
    case SettingsCommand::SaveCustomObject: return SaveCustomObject(selected_);
    // Copies by value, so later edits of the object do not reach the clipboard. It belongs to the
    // main window and is shared with the stack's "Copy Object".
    case SettingsCommand::CopySettings: clipboard = shown; return;
    case SettingsCommand::PasteSettings: CopyLensObject(shown, *clipboard); return RecordNewValues();
    }
}

// Taking the pointer by value holds a share of the object while the name is being asked for.
// Without a name nothing is saved.
void NBEditorWindow::SaveCustomObject(std::shared_ptr<LensObject> object) {
    const std::optional<std::string> name = AskName(&owner_, NameKind::CustomObject);
    if (name) SaveAsCustomObject(owner_, FlareOf(std::move(object)), *name);
}

void NBEditorWindow::PaintChildBackground(KRPainter& painter, KRPoint, KRSize) {
    painter.Fill(theme::kSurface);
}

void NBEditorWindow::OnWheel(int32_t value) {
    // Also reached from the main window's input hook, which sends the wheel to the panel under the
    // cursor.
    scrollBar_->ScrollByWheel(value);
}

void NBEditorWindow::OnPaint() {
    KRPainter painter(this);
    painter.Fill(theme::kPanel);
    painter.FillRect({0, 0, GetSize().width, kTitleHeight}, theme::kSurface);
    if (!selected_) painter.DrawTextAt("Global Parameters", {14, 13}, theme::kNameFont, theme::kNameText);
}
