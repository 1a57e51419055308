/*
 * Draws a button in a real window and reads its pixels back. Each case sets the label, moves the
 * pointer, waits until the button has noticed, and then checks the face, the edges and the
 * position of the text.
 */
#include "editor/controls/system_button.h"

#include <gtest/gtest.h>

#include "framework/window.h"
#include "host/main_window.h"
#include "tests/support/ui_driver.h"

namespace {

TEST(SystemButton, LightsUpUnderThePointerAndCentresItsLabel) {
    const standin::MainWindow hostWindow;
    KRWindow window(nullptr, {400, 300}, {200, 100}, "Test");
    auto* button = CreateChild<NBSystemButton>(&window, KRPoint{10, 10}, KRSize{80, 35}, "");
    window.Show(true);
    const struct {
        const char* label;
        bool hovered;
        uint32_t face, top, right;
    } cases[] = {
        {"CANCEL", false, 0xFF363636, 0xFF777777, 0xFF1C1C1C},
        {"CANCEL", true, 0xFF535353, 0xFF8A8A8A, 0xFF2A2A2A},
        {"OK", true, 0xFF5F5F5F, 0xFF8A8A8A, 0xFF2A2A2A},
        {"ok", false, 0xFF4B4B4B, 0xFF777777, 0xFF1C1C1C},
    };
    for (const auto& [label, hovered, face, top, right] : cases) {
        button->SetLabel(label);
        // 120 is beyond the 80 pixel wide button but still inside its parent window.
        ui::MoveTo({button->hwnd, hovered ? 5 : 120, 5});
        ui::WaitFor("the pointer", [&] { return button->hovering == hovered; });
        const standin::Picture picture = ui::Screenshot(button->hwnd);
        EXPECT_EQ(ui::ColorAt(picture, 1, 1), face);
        EXPECT_EQ(ui::ColorAt(picture, 0, 0), top);
        EXPECT_EQ(ui::ColorAt(picture, 79, 34), right);
        // The area leaves out the one pixel border, whose colours differ from the face and would
        // count as ink.
        const RECT ink = ui::InkBounds(picture, {1, 1, 79, 34}, face);
        EXPECT_NEAR((ink.left + ink.right) / 2, 40, 2) << label;
        EXPECT_NEAR((ink.top + ink.bottom) / 2, 17, 2) << label;
    }
}

}  // namespace
