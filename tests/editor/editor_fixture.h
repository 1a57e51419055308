// The real editor, opened through the loaded module's Flare Setup button and worked with ui_driver.h:
//
//     TEST_F(EditorTest, DuplicatesAnObject) {
//         Edit([&] {
//             ui::Key(VK_DOWN);
//             PressButton("Duplicate");
//             EXPECT_EQ(UndoCount(), 1);
//         });
//         EXPECT_EQ(StoredFlare().objects.size(), 10u);
//     }
//
// A script may look at the objects behind the windows. They are the module's, and this program has globals
// of its own, so it only reads them, inside ui::Ask.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "editor/docking/dock_layout.h"
#include "editor/main_window.h"
#include "host/main_window.h"
#include "tests/support/live_objects.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/ui_driver.h"

// Orders windows as one reads: top to bottom, then left to right.
bool ComesBefore(HWND a, HWND b);

// The visible windows of a class below `window`, in reading order; those scrolled out of view too.
template <typename Object>
std::vector<HWND> WindowsOf(HWND window) {
    return ui::Ask([window] {
        std::vector<HWND> found = ui::Descendants(window, "KRPANEL");
        std::erase_if(found, [](HWND candidate) { return !ObjectOf<Object>(candidate); });
        std::ranges::sort(found, ComesBefore);
        return found;
    });
}

// Clicks the text button whose label starts so.
void PressButtonIn(HWND window, std::string_view label);
// Waits for a dialog, presses one of its buttons, and waits until it is gone.
void AnswerWith(std::string_view title, std::string_view label);

// A flare of default objects.
FlareDocument FlareWith(std::initializer_list<LensObjectType> types);

class EditorTest : public PluginTest {
protected:
    void SetUp() override;  // starts the host

    // As a new run of the host would; the project's flare is the default one again.
    void RestartHost();

    // Opens the editor, runs the script, and presses OK unless the script has closed the editor. Returns
    // what the click returned to the host.
    PF_Err Edit(const ui::Action& script);

    static std::string PresetsFolder() { return DataPath("Nimbrel Presets"); }

    // The rest is for scripts.
    HWND Window() const { return window_; }
    // A panel's frame, and what is docked in it. Both also while hidden.
    HWND Panel(PanelId id) const;
    HWND Content(PanelId id) const;

    void PressButton(std::string_view label) const { PressButtonIn(window_, label); }
    void ChooseFromMenu(MainMenu menu, std::string_view item) const;
    // Of the Stack or the Editor panel; follow it with ui::ChooseMenuItem.
    void OpenPanelMenu(PanelId id) const;
    // Hides or shows the panel with its switch in the panels bar.
    void TogglePanel(PanelId id) const;
    void Cancel() const;

    // A copy of the flare as the editor has it now.
    FlareDocument WorkingFlare() const;
    // -1 for the global parameters.
    int SelectedIndex() const;
    // As the two buttons show them.
    int UndoCount() const;
    int RedoCount() const;

    standin::MainWindow hostWindow;
    Gpu gpu = Gpu::Off;  // for SetUp

private:
    HWND window_ = nullptr;
};
