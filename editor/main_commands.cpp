// What the main window does for its menus, buttons and keys, and when the document has changed.
#include <algorithm>

#include "editor/controls/control.h"
#include "editor/controls/float_control.h"
#include "editor/controls/system_button.h"
#include "editor/dialogs/popup_dialog.h"
#include "editor/dialogs/preferences_window.h"
#include "editor/docking/panel_manager.h"
#include "editor/main_window.h"
#include "editor/panels/editor_window.h"
#include "editor/panels/preview_window.h"
#include "editor/panels/stack_window.h"
#include "framework/popup_menu.h"
#include "framework/system/text.h"

namespace {

struct MenuItem {
    MainMenu menu;
    const char* text = nullptr;  // null for a separator
    // Separators leave this at None.
    EditorCommand command{};
};

// ShowMenu keeps only the rows of the menu it opens and adds them in table order, so moving a row
// here moves the item on screen.
constexpr MenuItem kMenuItems[] = {
    {MainMenu::File, "Save Preset", EditorCommand::SavePreset},
    {MainMenu::File},
    {MainMenu::File, "Preferences", EditorCommand::Preferences},
    {MainMenu::File},
    {MainMenu::File, "Cancel Changes", EditorCommand::Cancel},
    {MainMenu::File, "Ok Changes", EditorCommand::Ok},
    {MainMenu::Edit, "Undo", EditorCommand::Undo},
    {MainMenu::Edit, "Redo", EditorCommand::Redo},
    {MainMenu::Edit},
    {MainMenu::Edit, "Duplicate", EditorCommand::Duplicate},
    {MainMenu::Edit, "Clear All", EditorCommand::ClearAll},
    {MainMenu::View, "Reset Window Layout", EditorCommand::ResetWindowLayout},
};

bool IsKeyDown(int key) {
    // GetKeyState sets the top bit of its 16-bit result while the key is held, which makes the
    // value negative. The low toggle bit does not matter here.
    return GetKeyState(key) < 0;
}

}  // namespace

void NimbrelInterface::DocumentChanged(Change change) {
    previewWindow_->Render();
    // A drag step stops here: the history, the stack's rows and the Undo and Redo labels wait for
    // a fuller change.
    if (change == Change::Preview) return RepaintStaleControls(*this);
    // Recorded before the labels below are built, so that their counts include the new step.
    if (change == Change::Record) history_.Record(document_);
    stackWindow_->Refresh(/*immediate=*/false);
    stackWindow_->SetBlendToggle(document_.Choice<BlendMode>(Param::BlendMode));
    undoButton_->SetLabel(FormatText("Undo (%d)", history_.UndoCount()));
    redoButton_->SetLabel(FormatText("Redo (%d)", history_.RedoCount()));
    Repaint();
}

void NimbrelInterface::StepHistory(HistoryStep step) {
    // Null means that there is no step to take in that direction, and the document then stays
    // untouched.
    const FlareDocument* snapshot = history_.Step(step);
    if (!snapshot) return;
    const KRRedrawFreeze freeze(panelManager_);
    // The selection is carried over as a row number, because the snapshot replaces the document's
    // contents.
    const int selectedIndex = document_.IndexOf(stackWindow_->Selected());
    document_.CopyFrom(*snapshot);
    // The restored document may be shorter. With row 4 selected and 3 objects restored, min(4, 2)
    // selects the last one; with none restored the index is -1, which selects the global
    // parameters.
    const int index = std::min<int>(selectedIndex, std::ssize(document_.objects) - 1);
    stackWindow_->SelectObject(index < 0 ? nullptr : document_.objects[index].get());
    editorWindow_->Controls().ApplyParameterRules();
    // Refresh and not Record, since recording here would make the undo or redo itself a new step
    // of the history.
    DocumentChanged(Change::Refresh);
}

void NimbrelInterface::DuplicateObject() {
    const int index = document_.IndexOf(stackWindow_->Selected());
    // The global parameters are selected, and they cannot be duplicated.
    if (index < 0) return;
    const auto copy = std::make_shared<LensObject>(*document_.objects[index]);
    // The copy goes right after its original: a duplicate of row 2 becomes row 3, and the later
    // rows move down by one. It must be in the document before Record takes its snapshot.
    document_.objects.insert(document_.objects.begin() + index + 1, copy);
    {
        // The braces end this freeze before the copy is selected and scrolled to, by which time
        // the stack has been refreshed with it.
        const KRRedrawFreeze freeze(stackWindow_);
        DocumentChanged(Change::Record);
    }
    stackWindow_->SelectObject(copy.get(), /*scrollIntoView=*/true);
}

// The global parameters count as the row above the first object.
void NimbrelInterface::SelectNeighbour(int direction) {
    // The global parameters have index -1. Up from row 0 gives -1 and selects them, and Up again
    // gives -2 with the same result. Down from them gives row 0, while Down from the last row
    // changes nothing.
    const int index = document_.IndexOf(stackWindow_->Selected()) + direction;
    if (index >= std::ssize(document_.objects)) return;
    stackWindow_->SelectObject(index < 0 ? nullptr : document_.objects[index].get(), /*scrollIntoView=*/true);
}

// The list holds plain pointers to controls it does not own, so it has to be emptied before those
// controls are deleted. With -1 as the current field, the next forward step lands on field 0.
void NimbrelInterface::ClearNumericFields() {
    numericFields_.clear();
    currentField_ = -1;
}

void NimbrelInterface::SetCurrentField(const NBControlFloat& field) {
    const auto found = std::ranges::find(numericFields_, &field);
    // A field that was never added to the list leaves the current one as it is.
    if (found != numericFields_.end()) currentField_ = static_cast<int>(found - numericFields_.begin());
}

void NimbrelInterface::StepField(int direction) {
    // Typing into a field that cannot be seen would take the editor's keys away for no visible reason.
    if (!panelManager_->Panel(PanelId::Editor).visible) return;
    // Rows are otherwise made only as they come into view. Without this the list would lack the
    // fields further down, and Tab would wrap around too early.
    editorWindow_->Controls().CreateAllRows();
    const int count = std::ssize(numericFields_);
    // One round at most, so the loop ends even when the fields are all disabled, and an empty list
    // never reaches the modulo below.
    for (int tried = 0; tried < count; ++tried) {
        const int next = currentField_ + direction;
        // With 5 fields, forward from 4 gives 5 % 5 = 0, and backward from 0 gives -1, which
        // becomes 4. Backward from the starting -1 gives -2 and also lands on 4.
        currentField_ = next < 0 ? count - 1 : next % count;
        NBControlFloat& field = *numericFields_[currentField_];
        if (field.IsDisabled()) continue;
        editorWindow_->ScrollTo(field);
        // When only one field is enabled the round comes back to it, and an entry already under
        // way is not started again.
        if (!field.IsTyping()) field.BeginTypedEntry();
        return;
    }
}

bool NimbrelInterface::CanClose() {
    return Confirm(this, "Confirm", "Are you sure you want to cancel without saving?",
                   PopupButtons::YesCancelNo);
}

// Keys, menus and buttons all end here, so what a command needs beforehand is done once for the
// three.
void NimbrelInterface::RunCommand(EditorCommand command) {
    // A drag ends, and is recorded, before the command can take its control away.
    ReleaseCapture();
    switch (command) {
    case EditorCommand::None: break;
    case EditorCommand::Duplicate: DuplicateObject(); break;
    case EditorCommand::DeleteSelected:
        // A null selection stands for the global parameters, which cannot be deleted.
        if (const LensObject* selected = stackWindow_->Selected()) stackWindow_->DeleteObject(*selected);
        break;
    case EditorCommand::SelectPrevious: SelectNeighbour(-1); break;
    case EditorCommand::SelectNext: SelectNeighbour(1); break;
    case EditorCommand::PreviousField: StepField(-1); break;
    case EditorCommand::NextField: StepField(1); break;
    case EditorCommand::Undo: StepHistory(HistoryStep::Undo); break;
    case EditorCommand::Redo: StepHistory(HistoryStep::Redo); break;
    case EditorCommand::ClearAll: stackWindow_->ClearAll(); break;
    case EditorCommand::SavePreset: stackWindow_->SavePreset(); break;
    case EditorCommand::Preferences: NBPreferences(this, *this).RunModal(); break;
    case EditorCommand::ResetWindowLayout: ResetWindowLayout(); break;
    case EditorCommand::Ok:
        SetFocus();  // commits whatever is being typed
        CloseWith(kOk);
        break;
    case EditorCommand::Cancel:
        // Only Cancel asks first; Ok closes without a question.
        if (CanClose()) CloseWith(kCancel);
        break;
    }
}

void NimbrelInterface::ShowMenu(MainMenu menu, KRRect title) {
    KRPopupMenu popup(this);
    for (const MenuItem& item : kMenuItems) {
        if (item.menu != menu) continue;
        if (item.text)
            popup.AddItem(item.command, item.text);
        else
            popup.AddSeparator();
    }
    // The menu opens at the title's lower left corner. A dismissed menu answers None, which
    // RunCommand ignores.
    RunCommand(EditorCommand{popup.Track({title.x, title.Bottom()})});
}

void NimbrelInterface::OnButton(KRMouseKind kind) {
    // The sender's id is the command that CreateBars attached to the button, so one handler serves
    // the whole row. It acts when the mouse button is released.
    if (kind == KRMouseKind::LeftUp) RunCommand(EditorCommand{lastSenderId});
}

void NimbrelInterface::ScrollPanelUnderCursor(int32_t wheel) {
    const NBPanel* panel = panelManager_->PanelUnderCursor();
    // The cast gives null both when no panel is under the cursor and when the panel's content does
    // not scroll; the wheel then does nothing.
    if (auto* scroll = dynamic_cast<NBScroll*>(panel ? panel->Content() : nullptr))
        scroll->OnWheel(wheel / 2);
}

void NimbrelInterface::OnInputHook(KRInputEvent& event) {
    if (event.kind == KRInputKind::Wheel) {
        // Wheel events stop here even when nothing scrolls.
        event.pass = false;
        return ScrollPanelUnderCursor(event.value);
    }
    if (event.kind != KRInputKind::KeyDown && event.kind != KRInputKind::Char) return;
    const EditorCommand command =
        FindKeyCommand({event.value, IsKeyDown(VK_CONTROL), IsKeyDown(VK_SHIFT)}, keyMode_);
    // A key without a command goes on to whatever has the focus, with the event unchanged.
    if (command == EditorCommand::None) return;
    // The key's character is swallowed too, so that no Tab ends up in a text.
    event.pass = false;
    // One press can bring both a KeyDown and a Char. Running the command for KeyDown alone keeps
    // it from happening twice.
    if (event.kind == KRInputKind::KeyDown) RunCommand(command);
}
