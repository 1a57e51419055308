/*
 * Exercises three modal dialogs, Confirm, ShowMessage and AskName, with clicks and keys. Each
 * ui::Run gets two functions: one opens the dialog and receives what it returns, the other waits
 * for the window by its title and works it. The result exists only once the second function has
 * ended the dialog, so it is checked behind the call that opened it.
 */
#include <gmock/gmock.h>

#include "editor/dialogs/input_dialog.h"
#include "editor/dialogs/popup_dialog.h"
#include "host/main_window.h"
#include "tests/support/pictures.h"
#include "tests/support/ui_driver.h"

namespace {

class SmallDialogs : public testing::Test {
protected:
    // parent is built from the handle of host, so host has to be declared first; members are
    // initialized in order of declaration.
    standin::MainWindow host;
    KRWindow parent{host.Handle()};
};

TEST_F(SmallDialogs, AQuestionIsAnsweredByButtonKeyOrFrame) {
    const auto button = [](HWND dialog, int index) { return ui::Descendants(dialog).at(index); };
    const struct {
        std::function<void(HWND)> answer;
        bool yes;
    } cases[] = {
        {[&](HWND dialog) { ui::Click(button(dialog, 0)); }, true},
        {[&](HWND dialog) { ui::Click(button(dialog, 1)); }, false},
        {[](HWND) { ui::Key(VK_RETURN); }, true},
        {[](HWND) { ui::Key(VK_ESCAPE); }, false},
        {ui::CloseByFrame, false},
    };
    for (const auto& test : cases) {
        const char* question = "Are you sure you want to cancel without saving?";
        ui::Run(
            [&] { EXPECT_EQ(Confirm(&parent, "Confirm", question, PopupButtons::YesCancelNo), test.yes); },
            [&] {
                const HWND dialog = ui::WaitForWindow("Confirm");
                KeepPicture("dialog_question", ui::Screenshot(dialog));
                test.answer(dialog);
            });
    }
}

TEST_F(SmallDialogs, EveryLineOfALongMessageShows) {
    const char* message =
        "Failed.\n\nA line that is a good deal wider than the dialog is at first,\nand a last one.";
    ui::Run([&] { ShowMessage(&parent, "Failed", message); },
            [&] {
                const HWND dialog = ui::WaitForWindow("Failed");
                const auto [width, height] = ui::ClientSize(dialog);
                const standin::Picture picture = ui::Screenshot(dialog);
                KeepPicture("dialog_message", picture);
                // The lowest 46 pixels are left out of the search. Text within about 10 pixels of
                // both sides means that the dialog has widened to fit the long line. Its foot lies
                // some 9 pixels above the end of the searched area, (height - 46) - (height - 55),
                // so the last line is there in full.
                const RECT ink = ui::InkBounds(picture, {0, 0, width, height - 46}, 0xFF2F3033);
                EXPECT_NEAR(ink.left, 10, 3);
                EXPECT_NEAR(ink.right, width - 10, 3);
                EXPECT_NEAR(ink.bottom, height - 55, 4);
                ui::Key(VK_RETURN);
            });
}

TEST_F(SmallDialogs, ANameIsTypedUpToItsLimitAndThenAcceptedOrDropped) {
    const struct {
        std::function<void(HWND)> finish;
        bool accepted;
    } cases[] = {
        {[](HWND dialog) { ui::Click({dialog, 50, 55}); }, true},
        {[](HWND dialog) { ui::Click({dialog, 140, 55}); }, false},
        {[](HWND) { ui::Key(VK_RETURN); }, true},
        {[](HWND) { ui::Key(VK_ESCAPE); }, false},
    };
    for (const auto& test : cases) {
        std::optional<std::string> name;
        ui::Run([&] { name = AskName(&parent, NameKind::Preset, "Sól"); },
                [&] {
                    const HWND dialog = ui::WaitForWindow("Preset name");
                    // End puts the caret behind the offered name, so the typing extends it. That
                    // would make 26 characters, of which 24 get in: the final "as" is dropped.
                    ui::Key(VK_END);
                    ui::Type(" over the northern seas");
                    KeepPicture("dialog_name", ui::Screenshot(dialog));
                    test.finish(dialog);
                });
        EXPECT_EQ(name.value_or("none"), test.accepted ? "Sól over the northern se" : "none");
    }
}

}  // namespace
