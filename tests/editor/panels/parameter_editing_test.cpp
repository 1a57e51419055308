/*
 * Edits parameters through their rows: by dragging, typing, menus, check boxes and colour pickers.
 * A test prepares the flare with Add and Object, and Edit then opens the editor on it; inside the
 * script, Flare and Object refer to the working flare instead. Most checks pair a value with
 * NewSteps, which counts the steps since its last call, so each call also sets the start for the
 * next one. When a script ends, Edit compares the working flare with what the host has stored.
 */
#include "editor/controls/button.h"
#include "editor/controls/check_box.h"
#include "editor/controls/color_picker.h"
#include "editor/controls/combo_box.h"
#include "editor/controls/scroll_bar.h"
#include "editor/controls/texture_box.h"
#include "editor/panels/preview_window.h"
#include "tests/editor/panels/panel_fixture.h"

namespace {

using enum LensObjectType;
using testing::ElementsAre;
using testing::FieldsAre;

using ParameterEditing = PanelTest;

TEST_F(ParameterEditing, ADragIsOneStepHoweverItEnds) {
    Edit([&] {
        EXPECT_EQ(editor->Editor().Controls().GetSize().height, 643);
        const ui::Spot scale(ControlOf(Param::GlobalScale).hwnd, 5, 8);
        ui::Drag(scale, scale.Offset(30, -10));
        EXPECT_EQ(Flare().Slider(Param::GlobalScale), 120);
        EXPECT_EQ(NewSteps(), 1);

        // Without a release yet, the drag has changed the value but recorded nothing. At half a
        // unit per pixel, 20 to the left take 120 to 110.
        ui::MoveTo(scale);
        ui::Press();
        ui::MoveTo(scale.Offset(-20, 0));
        EXPECT_EQ(NewSteps(), 0);
        // Losing the capture ends the drag while the button is still down, and the value reached
        // is kept. The pointer then goes back to where it was pressed, so that a release taken for
        // a plain click would show up as typing. The call runs through ui::Do because capture
        // belongs to the thread of the window.
        ui::Do(ReleaseCapture);
        ui::MoveTo(scale);
        ui::Release();
        EXPECT_EQ(Flare().Slider(Param::GlobalScale), 110);
        EXPECT_EQ(NewSteps(), 1);
        EXPECT_FALSE(ControlOf(Param::GlobalScale).IsTyping());

        // A disabled number takes neither a drag nor a click.
        const ui::Spot greyed(ControlOf(Param::StartRange).hwnd);
        ui::Drag(greyed, greyed.Offset(30, 0));
        ui::Click(greyed);
        EXPECT_EQ(Flare().Slider(Param::StartRange), 25);
        EXPECT_FALSE(ControlOf(Param::StartRange).IsTyping());
        EXPECT_EQ(NewSteps(), 0);
    });
}

TEST_F(ParameterEditing, ADragLeavesNoOldValueOnTheScreen) {
    Add({Glow});
    Edit([&] {
        ui::Click(Thumbnail(0));
        const auto pixelsOf = [](const KRObject& panel) {
            const standin::Picture picture = ui::Screenshot(panel.hwnd);
            const auto* bytes = reinterpret_cast<const char*>(picture.World().data);
            return std::string(bytes, picture.Height() * picture.World().rowbytes);
        };
        // What is dragged, and the panel that shows its value somewhere else.
        const std::pair<ui::Spot, KRObject*> drags[] = {
            {{AllOf<NBControlFloat>(StackRow(0)).at(0)->hwnd, 5, 8}, &editor->Editor()},
            {{ControlOf(Param::Scale).hwnd, 5, 8}, &StackRow(0)},
            {editor->Preview().hwnd, &editor->Preview()}};
        for (const auto& [from, panel] : drags) {
            // The pictures are taken with the button held, so nothing that the end of a drag
            // repaints can help. If the panel had kept an old value anywhere, the forced full
            // repaint would change the picture.
            ui::MoveTo(from);
            ui::Press();
            const std::string before = pixelsOf(*panel);
            ui::MoveTo(from.Offset(20, 0));
            const std::string during = pixelsOf(*panel);
            ui::Do([&] { panel->RepaintNow(); });
            ui::Settle();
            // Without this check the next one would also pass if the drag had changed nothing on
            // the panel.
            EXPECT_TRUE(during != before);
            EXPECT_TRUE(during == pixelsOf(*panel));
            ui::Release();
        }
    });
}

TEST_F(ParameterEditing, TypingStoresOnlyNumbersAndTabSkipsWhatIsGreyed) {
    Add({Glow});
    Edit([&] {
        ui::Click(Thumbnail(0));
        // An angle below zero wraps, -90 to 270, and entering the same value again makes no step.
        // A comma serves as the decimal point. Text that is no number, one too large for a float
        // (1e39) and one left with Escape keep the 1.5 from before.
        const std::tuple<const char*, int, float, int> entries[] = {
            {"-90", VK_RETURN, 270, 1},  {"270", VK_RETURN, 270, 0},   {"1,5", VK_RETURN, 1.5f, 1},
            {"abc", VK_RETURN, 1.5f, 0}, {"1e39", VK_RETURN, 1.5f, 0}, {"45", VK_ESCAPE, 1.5f, 0}};
        for (const auto& [text, key, value, steps] : entries) {
            TypeInto(ControlOf(Param::Rotation), text, key);
            EXPECT_EQ(Object(0).Slider(Param::Rotation), value) << text;
            EXPECT_EQ(NewSteps(), steps) << text;
        }

        // 9999 is cut to the maximum of 500. The second number of Distance is disabled, so Tab
        // goes straight on to Rotation.
        TypeInto(ControlOf(Param::Distance), "9999", VK_TAB);
        EXPECT_THAT(Object(0).Point(Param::Distance), FieldsAre(500, 0, 1));
        EXPECT_TRUE(ControlOf(Param::Rotation).IsTyping());
        ui::Key(VK_TAB, ui::kShift);
        EXPECT_EQ(ui::TextOf(ui::Focused()), "500.0");
        // The position of the first character is packed into one number, and 0 puts it at the
        // field's left edge. A text scrolled sideways would give another value.
        EXPECT_EQ(SendMessageW(ui::Focused(), EM_POSFROMCHAR, 0, 0), 0) << "the first digit is out of sight";
        ui::Key(VK_TAB);
        KeepPicture("editor_typing", ui::Screenshot(editor->Editor().hwnd));

        // Delete edits the text now, and deletes the object only once the typing is over.
        ui::Key(VK_DELETE);
        ui::Type("30");
        // A click on an empty part of the panel ends the typing and stores it. The two steps are
        // the 500 of Distance and the 30 of Rotation.
        ui::Click({editor->Editor().hwnd, 300, 20});
        ASSERT_EQ(Flare().objects.size(), 1u);
        EXPECT_EQ(Object(0).Slider(Param::Rotation), 30);
        EXPECT_EQ(NewSteps(), 2);
        ui::Key(VK_DELETE);
        EXPECT_TRUE(Flare().objects.empty());
    });
}

TEST_F(ParameterEditing, ALinkedPointGoesIntoTheHistoryWithBothNumbers) {
    Add({Caustic});
    Edit([&] {
        ui::Click(Thumbnail(0));
        // Reads the point as the history holds it: undo followed by redo replaces the working
        // state with the recorded one. Up takes the object's rows away first, and Down brings them
        // back for the next action.
        const auto recorded = [&] {
            ui::Key(VK_UP);  // rows on show would link the two numbers again
            ui::Key('Z', ui::kCtrl);
            ui::Key('Z', ui::kCtrl | ui::kShift);
            const PointValue point = Object(0).Point(Param::CoreScale);
            ui::Key(VK_DOWN);
            return point;
        };
        TypeInto(ControlOf(Param::CoreScale), "40");
        EXPECT_THAT(recorded(), FieldsAre(40, 40, 1));
        EXPECT_TRUE(ControlOf(Param::CoreScale, 1).IsDisabled());

        // Clearing the box frees the second number, so 40 and 70 can stand side by side. Ticking
        // it again makes the second follow the first, and 70 becomes 40.
        ui::Click({ControlOf<NBCheckBox>(Param::CoreScale).hwnd, 8, 7});
        TypeInto(ControlOf(Param::CoreScale, 1), "70");
        EXPECT_THAT(Object(0).Point(Param::CoreScale), FieldsAre(40, 70, 0));
        ui::Click({ControlOf<NBCheckBox>(Param::CoreScale).hwnd, 8, 7});
        EXPECT_THAT(recorded(), FieldsAre(40, 40, 1));
    });
}

TEST_F(ParameterEditing, ChoicesGreyRowsAndIndicesOutsideTheListShowAsTheFirst) {
    Add({Hoop});
    // Set before the editor opens, so the out-of-range choice arrives with the stored flare. The
    // texture index is spoiled later, in the working flare.
    Object(0).Value(Param::ColorSource).choice = -3;
    PutFile(DataPath("Nimbrel Textures/Glass/A name that is longer than any file can store.png"), "");
    RestartHost();
    Edit([&] {
        ui::Do([&] { Flare().Value(Param::TextureImage).texture.index = 999; });
        ui::Click(ControlOf<NBTextureBox>(Param::TextureImage).hwnd);
        const std::vector<std::string> textures = ui::MenuItems();
        ASSERT_EQ(textures.size(), 9u);
        // The star marks the current item: index 999 shows as None, the first.
        EXPECT_THAT(std::span(textures).first(4),
                    ElementsAre("*None", "-", testing::StartsWith("A name"), "-"));
        ui::ChooseMenuItem(textures[2]);
        EXPECT_FALSE(ControlOf(Param::TextureFalloff).IsDisabled());

        ui::Click(Thumbnail(0));
        // Tells whether a row is greyed by the brightest green value in its label, an area of 190
        // by 23 pixels. A greyed label stays at 132 or below, an enabled one goes above it.
        const auto brightestInLabel = [&](Param id) {
            const standin::Picture row = ui::Screenshot(Row(id).hwnd);
            uint32_t green = 0;
            for (int y = 0; y < 23; ++y) {
                for (int x = 0; x < 190; ++x) green = std::max(green, ui::ColorAt(row, x, y) >> 8 & 0xFF);
            }
            return green;
        };
        EXPECT_LE(brightestInLabel(Param::Color2), 132u);
        ui::Click(ControlOf<NBComboBox>(Param::ColorSource).hwnd);
        EXPECT_THAT(ui::MenuItems(), ElementsAre("*Global", "Custom", "Gradient", "Spectrum"));
        ui::ChooseMenuItem("Gradient");
        EXPECT_EQ(Object(0).Choice<ColorSource>(Param::ColorSource), ColorSource::Gradient);
        EXPECT_GT(brightestInLabel(Param::Color2), 132u);

        ui::Click({ControlOf<NBCheckBox>(Param::ReverseGradient).hwnd, 8, 7});
        EXPECT_TRUE(Object(0).Checked(Param::ReverseGradient));
        ui::Click(ControlOf<NBComboBox>(Param::ColorSource).hwnd);
        ui::ChooseMenuItem("Global");
        // With Global chosen the box is greyed, so this click must not clear the tick. The four
        // steps are the texture, Gradient, the tick and Global.
        ui::Click({ControlOf<NBCheckBox>(Param::ReverseGradient).hwnd, 8, 7});
        EXPECT_TRUE(Object(0).Checked(Param::ReverseGradient));
        EXPECT_EQ(NewSteps(), 4);
    });

    // The name that was cut to fit finds its image again.
    StoreFlare(StoredFlare());
    // The base class's Edit is called because the fixture's own would first store its initial
    // flare over the one just put back.
    EditorTest::Edit([&] { EXPECT_EQ(WorkingFlare().TextureIndex(), 1); });
}

TEST_F(ParameterEditing, ACancelledPickLeavesNoTrace) {
    Add({Glow});
    const auto before = Flare().Flatten();
    Edit([&] {
        ui::Click(Thumbnail(0));
        // The click inside the dialog changes the colour before the answer is given, so a cancel
        // has something to take back.
        const auto pick = [&](Param id, std::string_view answer) {
            ui::Click(ControlOf<NBColorPicker>(id).hwnd);
            ui::Click({ui::WaitForWindow("Color"), 200, 100});
            AnswerWith("Color", answer);
        };
        pick(Param::Color2, "CANCEL");
        pick(Param::ColorShift, "CANCEL");
        EXPECT_EQ(Flare().Flatten(), before);
        EXPECT_EQ(NewSteps(), 0);

        pick(Param::Color2, "OK");
        // After an accepted Color2 the source has to be Gradient, and the whole pick is one step.
        EXPECT_EQ(Object(0).Choice<ColorSource>(Param::ColorSource), ColorSource::Gradient);
        EXPECT_LT(Object(0).Color(Param::Color2).blue, 100);
        EXPECT_EQ(NewSteps(), 1);
    });
}

TEST_F(ParameterEditing, TheHostsPickerGetsTheColourAndGivesOneWithinRange) {
    SwitchOn(&Preferences::useHostColorPicker);
    Add({Glow});
    // The callback reads this by reference. Empty, it stands for a cancelled pick; the script
    // fills it before the second one.
    std::optional<PF_PixelFloat> answer;
    host.pickColor = [&](PF_PixelFloat offered) {
        EXPECT_THAT(offered, FieldsAre(1, 1, 1, 1));
        EXPECT_FALSE(IsWindowEnabled(Window()));
        EnableWindow(hostWindow.Handle(), TRUE);  // as the end of a dialog does for its owner
        return answer;
    };
    Edit([&] {
        ui::Click(Thumbnail(0));
        ui::Click(ControlOf<NBColorPicker>(Param::ColorShift).hwnd);
        EXPECT_THAT(Object(0).Color(Param::ColorShift), FieldsAre(255, 255, 255, 0, 0));
        EXPECT_EQ(NewSteps(), 0);

        answer = {.alpha = 1, .red = 7, .green = 0.5f, .blue = -1};
        ui::Click(ControlOf<NBColorPicker>(Param::ColorShift).hwnd);
        // Each part is limited to the range from 0 to 1 and scaled to 255: 7 gives 255, 0.5 gives
        // 127 with the fraction cut off, and -1 gives 0.
        EXPECT_THAT(Object(0).Color(Param::ColorShift), FieldsAre(255, 127, 0, 0, 1));
        EXPECT_EQ(NewSteps(), 1);
        // The callback had enabled the host's window, so the editor must have disabled it again
        // after the pick.
        EXPECT_FALSE(IsWindowEnabled(hostWindow.Handle()));
        KeepPicture("editor_color_shift", ui::Screenshot(Window()));
    });
}

TEST_F(ParameterEditing, RowsAreCopiedPastedAndReset) {
    Add({Glow, Ring});
    Object(0).Value(Param::Brightness).slider = 500;
    Object(0).Value(Param::ColorSource).choice = 1;
    Edit([&] {
        const auto menuOf = [](const KRObject& row) {
            ui::Click({row.hwnd, 20, 12}, ui::Button::Right);
            const auto items = ui::MenuItems();
            ui::DismissMenu();
            return items;
        };
        ui::Click(Thumbnail(0));
        // Brackets mark greyed items. Nothing has been copied yet, so Paste is one of them.
        EXPECT_THAT(menuOf(Row("Scale")), ElementsAre("(Scale)", "-", "Reset", "Copy", "(Paste)"));
        Choose(Row("Colorize"), "Copy");
        EXPECT_EQ(NewSteps(), 0);

        // The copy outlives its object.
        ui::Key(VK_DELETE);
        // The deleted Glow was first, so index 0 is now Ring.
        ui::Click(Thumbnail(0));
        EXPECT_EQ(menuOf(Row("Scale")).back(), "(Paste (Different type))");
        Choose(Row("Colorize"), "Paste");
        // The pasted section brought the source with it: choice 1 enables Color, and the reset to
        // Spectrum below disables it again.
        EXPECT_FALSE(ControlOf<NBColorPicker>(Param::Color).IsDisabled());
        Choose(Row("Color Source"), "Reset");
        EXPECT_EQ(Object(0).Choice<ColorSource>(Param::ColorSource), ColorSource::Spectrum);
        EXPECT_TRUE(ControlOf<NBColorPicker>(Param::Color).IsDisabled());
        // Deleting, pasting and resetting are one step each; copying is none.
        EXPECT_EQ(NewSteps(), 3);

        // What was being typed does not come back on top of the reset.
        ui::Click(ControlOf(Param::Scale).hwnd);
        ui::Type("7");
        Choose(Row("Scale"), "Reset");
        // This click ends any typing that is still open, and a leftover 7 would then replace the
        // 100.
        ui::Click({editor->Editor().hwnd, 300, 20});
        EXPECT_EQ(Object(0).Slider(Param::Scale), 100);
    });
}

TEST_F(ParameterEditing, TheResetButtonResetsWhatIsShown) {
    Add({Glow});
    SwitchOn(&Preferences::defaultBlendScreen);
    Flare().Value(Param::Contrast).slider = 9;
    Object(0).Value(Param::Gamma).slider = 9;
    Edit([&] {
        const HWND reset = AllOf<NBButton>(editor->Editor()).front()->hwnd;
        // With no object selected the button acts on the global parameters and leaves the object's
        // Gamma at 9. The blend mode resets to Screen because the preference switched on above
        // says so.
        ui::Click(reset);
        EXPECT_EQ(Flare().Slider(Param::Contrast), 0);
        EXPECT_EQ(Flare().Choice<BlendMode>(Param::BlendMode), BlendMode::Screen);
        EXPECT_EQ(Object(0).Slider(Param::Gamma), 9);
        ui::Click(Thumbnail(0));
        ui::Click(reset);
        EXPECT_EQ(Object(0).Slider(Param::Gamma), 1);
        EXPECT_EQ(NewSteps(), 2);
    });
}

TEST_F(ParameterEditing, TheRowsScrollByWheelAndThumbAndStayInRange) {
    Add({MultiIris});
    Edit([&] {
        ui::Click(Thumbnail(0));
        const KRObject& rows = editor->Editor().Controls();
        const auto atEnd = [&] { return rows.Bounds().Bottom() == rows.parent->GetSize().height; };
        const auto rowsFillView = [&] {
            return rows.GetPosition().y + rows.children.back()->Bounds().Bottom() >=
                   rows.parent->GetSize().height;
        };
        // Rows are made as they are needed, so there are far fewer than parameters. After each
        // scroll or resize, those that exist must still reach the lower end of the view.
        EXPECT_LT(rows.children.size(), Object(0).parameters.size() / 2);
        EXPECT_TRUE(rowsFillView());
        ui::Wheel(editor->Editor().hwnd, -1);
        ui::WaitFor("one notch's glide", [&] { return rows.GetPosition().y == -35; });
        EXPECT_TRUE(rowsFillView());
        const KRSize usual = editor->Editor().GetSize();
        // A taller panel shows more of the list at once, so further rows have to appear without
        // any scrolling.
        ui::Do([&] { editor->Editor().SetSize({usual.width, usual.height + 100}); });
        EXPECT_TRUE(rowsFillView());
        ui::Do([&] { editor->Editor().SetSize(usual); });

        const HWND bar = AllOf<NBScrollBar>(editor->Editor()).front()->hwnd;
        const ui::Spot foot(bar, 8, ui::ClientSize(bar).cy - 2);
        ui::MoveTo(foot);
        ui::Press();
        EXPECT_TRUE(atEnd());
        // As with the numbers, a lost capture ends the thumb's drag: moving to the top with the
        // button still down must not scroll.
        ui::Do(ReleaseCapture);
        ui::MoveTo({bar, 8, 2});
        ui::Release();
        EXPECT_TRUE(atEnd());

        // The old position would lie beyond the end of the short list, so it has to be pulled back
        // until the last row meets the view's lower edge.
        ui::Key(VK_UP);  // a much shorter list
        EXPECT_TRUE(atEnd());
        // The drag goes 50 pixels above the bar, and the list still stops at 0.
        ui::Drag(foot, {bar, 8, -50});
        EXPECT_EQ(rows.GetPosition().y, 0);

        ui::Key(VK_DOWN);
        ui::Key(VK_UP);
        // From no field at all, Shift+Tab goes to the last one, Saturation. The list scrolls until
        // the bottom of its row lies on the lower edge of the view.
        ui::Key(VK_TAB, ui::kShift);  // to the last field, which comes into view
        EXPECT_EQ(rows.GetPosition().y + rows.children.back()->Bounds().Bottom(),
                  rows.parent->GetSize().height);
        EXPECT_TRUE(ControlOf(Param::Saturation).IsTyping());
    });
}

}  // namespace
