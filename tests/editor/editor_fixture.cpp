/*
 * Works the editor's windows from a script: buttons are found by how their labels begin, menus and
 * switches by their position, and dialogs by their title. Edit clicks the host's control, which
 * opens the editor, and notes its window in window_ before the script runs. The other members that
 * need the editor start from that handle, so they are of use only inside a script.
 */
#include "tests/editor/editor_fixture.h"

#include "editor/controls/system_button.h"
#include "editor/docking/panel_manager.h"
#include "editor/panels/stack_window.h"
#include "host/custom_control.h"

namespace {

std::string LabelOf(HWND button) {
    return ui::Ask([button] { return ObjectOf<NBSystemButton>(button)->Label(); });
}

HWND FindButton(HWND window, std::string_view label) {
    for (const HWND button : WindowsOf<NBSystemButton>(window)) {
        if (LabelOf(button).starts_with(label)) return button;
    }
    ui::Abort("there is no button " + std::string(label));
}

// With "Undo (" and the label "Undo (2)" this parses "2)", and stoi stops at the bracket.
int CountOn(HWND window, std::string_view labelStart) {
    return std::stoi(LabelOf(FindButton(window, labelStart)).substr(labelStart.size()));
}

}  // namespace

bool ComesBefore(HWND a, HWND b) {
    RECT first, second;
    GetWindowRect(a, &first);
    GetWindowRect(b, &second);
    return std::tie(first.top, first.left) < std::tie(second.top, second.left);
}

void PressButtonIn(HWND window, std::string_view label) {
    ui::Click(FindButton(window, label));
}

// Waiting for the close matters when the same title comes up again: the next wait could otherwise
// find the dialog that is just going away.
void AnswerWith(std::string_view title, std::string_view label) {
    const HWND dialog = ui::WaitForWindow(title);
    PressButtonIn(dialog, label);
    ui::WaitUntilClosed(dialog);
}

FlareDocument FlareWith(std::initializer_list<LensObjectType> types) {
    FlareDocument flare;
    for (const LensObjectType type : types) flare.AddObject(type);
    return flare;
}

void EditorTest::SetUp() {
    host.mainWindow = hostWindow.Handle();
    Start(gpu);
}

void EditorTest::RestartHost() {
    EXPECT_EQ(host.Stop(), PF_Err_NONE);
    EXPECT_EQ(host.Start(), PF_Err_NONE);
}

PF_Err EditorTest::Edit(const ui::Action& script) {
    PF_Err result = PF_Err_NONE;
    // The click returns only after the editor has closed, so the script has to run beside it, and
    // result is complete once ui::Run is over.
    const auto click = [&] {
        result = standin::CustomControl(host).Click();
        // The script would wait in vain for its windows.
        if (host.Messages().size() > expectedCrashes) ui::Abort(host.Messages().back());
    };
    ui::Run(click, [&] {
        window_ = ui::WaitForWindow("Nimbrel Options");
        script();
        // A script that cancelled or accepted has already closed the window, and then there is no
        // OK to press.
        if (IsWindow(window_)) PressButton("OK");
        ui::WaitUntilClosed(window_);
    });
    EXPECT_TRUE(IsWindowEnabled(hostWindow.Handle()));
    return result;
}

// The manager is asked because WindowsOf lists visible windows only, and a hidden panel must be
// found too.
HWND EditorTest::Panel(PanelId id) const {
    const HWND manager = WindowsOf<NBPanelManager>(window_).at(0);
    return ui::Ask([&] { return ObjectOf<NBPanelManager>(manager)->Panel(id).hwnd; });
}

HWND EditorTest::Content(PanelId id) const {
    const HWND panel = Panel(id);
    return ui::Ask([&] { return ObjectOf<NBPanel>(panel)->Content()->hwnd; });
}

void EditorTest::ChooseFromMenu(MainMenu menu, std::string_view item) const {
    ui::Click({window_, 30 + 40 * static_cast<int>(menu), 15});
    ui::ChooseMenuItem(item);
}

void EditorTest::OpenPanelMenu(PanelId id) const {
    ui::Click({Panel(id), ui::ClientSize(Panel(id)).cx - 16, 16});
}

// The switches stand 110 pixels apart around the middle: in a window 1000 wide, the panel with
// value 2 is clicked at 500 - 275 + 220 = 445.
void EditorTest::TogglePanel(PanelId id) const {
    ui::Click({window_, ui::ClientSize(window_).cx / 2 - 275 + 110 * static_cast<int>(id), 14});
}

void EditorTest::Cancel() const {
    PressButton("Cancel");
    AnswerWith("Confirm", "YES (CANCEL)");
    ui::WaitUntilClosed(window_);
}

FlareDocument EditorTest::WorkingFlare() const {
    FlareDocument copy;
    ui::Do([&] { copy.CopyFrom(ObjectOf<NimbrelInterface>(window_)->Document()); });
    return copy;
}

int EditorTest::SelectedIndex() const {
    return ui::Ask([&] {
        NimbrelInterface& editor = *ObjectOf<NimbrelInterface>(window_);
        return editor.Document().IndexOf(editor.Stack().Selected());
    });
}

int EditorTest::UndoCount() const {
    return CountOn(window_, "Undo (");
}

int EditorTest::RedoCount() const {
    return CountOn(window_, "Redo (");
}
