/*
 * Drives the stack panel through mouse, keyboard and menus, and checks the outcome in the flare
 * document, in the undo history and in pixels on the screen. A test fills the flare first and then
 * acts inside Edit, where rows are looked up by index. Many checks are a pair of order and step
 * count: the names joined into one string show where objects ended up, and the number of new undo
 * steps shows whether an action was recorded once, several times or not at all.
 */
#include <atomic>

#include "editor/browser/tiles.h"
#include "editor/controls/button.h"
#include "editor/controls/color_picker.h"
#include "editor/controls/combo_box.h"
#include "editor/controls/text_label.h"
#include "tests/editor/panels/panel_fixture.h"

namespace {

using enum LensObjectType;
using testing::ElementsAre;

constexpr uint32_t kSelectedBlue = 0xFF146496, kMarkerBlue = 0xFF0099FF, kTriggerRed = 0xFF964B4B;
// Positions of the buttons among the NBButton controls of a row.
enum RowButton { kHide, kSolo, kDelete };

class StackEditing : public PanelTest {
protected:
    // Glows named "a", "b" and so on.
    void AddLettered(int count) {
        // Counts up from 'a', so AddLettered(4) makes Order() return "abcd".
        for (int i = 0; i < count; ++i) Flare().AddObject(Glow)->SetName(std::string(1, 'a' + i));
    }

    std::string Order() {
        std::string names;
        for (const auto& object : Flare().objects) names += object->name;
        return names;
    }

    // Looked up anew for each call, because rows come and go as objects are deleted or replaced.
    HWND Button(int index, RowButton which) { return AllOf<NBButton>(StackRow(index)).at(which)->hwnd; }

    uint32_t ButtonFace(int index, RowButton which) {
        // Moves the mouse off the stack first, so that a button under the pointer does not show a
        // different face.
        ui::MoveTo(Content(PanelId::Preview));
        return ui::PixelAt({Button(index, which), 3, 3});
    }

    void StackMenu(std::string_view item) {
        OpenPanelMenu(PanelId::Stack);
        ui::ChooseMenuItem(item);
    }
};

TEST_F(StackEditing, AHiddenStackDrawsNoThumbnailsAndCatchesUpWhenShown) {
    AddLettered(6);
    Edit([&] {
        const auto isLit = [&](int index) {
            const RECT thumbnail = {10, 6, 91, 42};
            // Looks for a pixel inside the thumbnail that differs from opaque black; a right edge
            // of 0 means none was found.
            return ui::InkBounds(ui::Screenshot(StackRow(index).hwnd), thumbnail, 0xFF000000).right != 0;
        };
        // Counts the host's callbacks, of which every frame makes some.
        const auto callsToDarkenTheSelection = [&] {
            const KRObject& field = ControlOf(Param::Brightness);
            std::atomic<int> calls = 0;
            // The result is false as long as the count is not negative, so the saboteur counts
            // calls without making one fail. The counter is atomic in case callbacks arrive on
            // several threads.
            standin::TheLedger().SetSaboteur([&](std::string_view) { return ++calls < 0; });
            TypeInto(field, "0");
            // Waits for the drawing to finish before the counter is taken away, or late frames
            // would be missed.
            ui::Settle();
            standin::TheLedger().SetSaboteur(nullptr);
            return calls.load();
        };
        TogglePanel(PanelId::Preview);  // so that the stack shows every row
        ui::WaitFor("the thumbnails", [&] { return isLit(5); });
        ui::Click(Thumbnail(0));
        const int shown = callsToDarkenTheSelection();
        EXPECT_FALSE(isLit(0));

        TogglePanel(PanelId::Stack);
        ASSERT_FALSE(IsWindowVisible(StackRow(1).hwnd));
        // The rows cannot be clicked while the stack is hidden, so the key moves the selection
        // from the first object to the second.
        ui::Key(VK_DOWN);
        ASSERT_EQ(SelectedIndex(), 1);
        const int hidden = callsToDarkenTheSelection();
        // Both runs make the same edit on a similar object, so the difference is the cost of the
        // thumbnails. With at least one callback per frame, six rows make at least 6.
        EXPECT_GE(shown - hidden, 6) << "no frame for any of the six rows";
        TogglePanel(PanelId::Stack);
        ui::Settle();
        KeepPicture("stack_shown_again", ui::Screenshot(editor->Stack().hwnd));
        // The second object was darkened while hidden and its thumbnail has caught up; the third
        // was not touched and still shows light.
        EXPECT_FALSE(isLit(1));
        EXPECT_TRUE(isLit(2));
    });
}

TEST_F(StackEditing, ARowIsDraggedToTheMarker) {
    AddLettered(4);
    Edit([&] {
        // With no object selected the blue is on the stack's own top strip. Selecting a row moves
        // it there.
        EXPECT_EQ(ui::PixelAt({editor->Stack().hwnd, 100, 5}), kSelectedBlue);
        // A drag of 10 pixels ends in its own row: it selects, but changes no order and records no
        // step.
        ui::Drag(Thumbnail(2), Thumbnail(2).Offset(0, 10));
        EXPECT_EQ(SelectedIndex(), 2);
        EXPECT_EQ(ui::PixelAt({StackRow(2).hwnd, 5, 5}), kSelectedBlue);
        EXPECT_NE(ui::PixelAt({editor->Stack().hwnd, 100, 5}), kSelectedBlue);
        EXPECT_EQ(NewSteps(), 0);

        // The top edge of the second row, which is the gap between "a" and "b". The mouse stops 20
        // pixels below it and the marker still snaps to the gap, so "c" lands there and "abcd"
        // becomes "acbd".
        const ui::Spot secondGap(StackRow(1).hwnd, 280, 0);
        ui::Press();
        ui::MoveTo(secondGap.Offset(0, 20));
        EXPECT_EQ(ui::PixelAt(secondGap), kMarkerBlue);
        KeepPicture("stack_dragging", ui::Screenshot(editor->Stack().hwnd));
        ui::Release();
        EXPECT_EQ(Order(), "acbd");
        EXPECT_EQ(NewSteps(), 1);

        // Without the capture there is no drag, no marker and no drop.
        ui::MoveTo(Thumbnail(3));
        ui::Press();
        ui::MoveTo(secondGap);
        ui::Do(ReleaseCapture);
        EXPECT_NE(ui::PixelAt(secondGap), kMarkerBlue);
        ui::Release();
        EXPECT_EQ(Order(), "acbd");

        // Nor when the dragged object goes.
        ui::MoveTo(Thumbnail(3));
        ui::Press();
        ui::MoveTo(secondGap);
        // The press has selected "d", so the key deletes the very object being dragged and the
        // release has nothing to drop.
        ui::Key(VK_DELETE);
        ui::Release();
        EXPECT_NE(ui::PixelAt(secondGap), kMarkerBlue);
        // Starts from "acb" and drops "a" below the last row, which also shows that a new drag
        // works after the two that were broken off.
        ui::Drag(Thumbnail(0), Thumbnail(2).Offset(0, 70));
        EXPECT_EQ(Order(), "cba");
    });
}

TEST_F(StackEditing, ADragNearEitherEndScrollsTheList) {
    AddLettered(7);
    Edit([&] {
        // The rows sit in a list that moves inside a smaller view, so scrolling shows in the
        // position of the list.
        const KRObject& list = *StackRow(0).parent;
        const KRObject& view = *list.parent;
        ui::MoveTo(Thumbnail(0));
        ui::Press();
        // The mouse is held 5 pixels from the edge and not moved again; the list has to go on
        // scrolling by itself until its bottom meets the view's.
        ui::MoveTo({view.hwnd, 50, view.GetSize().height - 5});
        ui::WaitFor("the end", [&] { return list.Bounds().Bottom() == view.GetSize().height; });
        ui::Release();
        EXPECT_EQ(Order(), "bcdefga");

        // In "bcdefga" the sixth row is "g". Dropped at the start, it gives "gbcdefa".
        ui::MoveTo(Thumbnail(5));
        ui::Press();
        ui::MoveTo({view.hwnd, 50, 5});
        ui::WaitFor("the start", [&] { return list.GetPosition().y == 0; });
        ui::Release();
        EXPECT_EQ(Order(), "gbcdefa");
    });
}

TEST_F(StackEditing, HideAndSoloExcludeEachOtherAndFollowPastedSettings) {
    AddLettered(2);
    Add({Streak});
    Edit([&] {
        // The face of a button that is switched off. It serves as the reference for Hide as well
        // as Solo.
        const uint32_t off = ButtonFace(0, kSolo);
        ui::Click(Button(0, kHide));
        ui::Click(Button(0, kSolo));
        EXPECT_TRUE(Object(0).solo && !Object(0).hidden);
        ui::Click(Button(1, kSolo));
        ui::Click(Button(1, kHide));
        EXPECT_TRUE(Object(1).hidden && !Object(1).solo);
        EXPECT_NE(ButtonFace(1, kHide), off);
        // Four clicks make four steps: switching the opposite button off belongs to the same step.
        // NewSteps counts from the last time it was asked.
        EXPECT_EQ(NewSteps(), 4);

        Choose(StackRow(0), "Copy Settings");
        // The copied settings come from a Glow, so for the Streak the paste entry appears in
        // brackets, the mark of a disabled item.
        ui::Click(Thumbnail(2));
        OpenPanelMenu(PanelId::Editor);
        EXPECT_THAT(ui::MenuItems(),
                    ElementsAre("Save Custom Object", "-", "Copy Settings", "(Paste Settings)"));
        ui::DismissMenu();
        ui::Click(Thumbnail(1));
        OpenPanelMenu(PanelId::Editor);
        ui::ChooseMenuItem("Paste Settings");
        // The name travels with the settings, as do hidden and solo: the second object takes over
        // solo from the first and is no longer hidden.
        EXPECT_EQ(Order(), "aaStreak");
        EXPECT_EQ(ButtonFace(1, kHide), off);
        EXPECT_NE(ButtonFace(1, kSolo), off);

        // The rows that were there before the paste still edit the object.
        TypeInto(ControlOf(Param::Scale), "33");
        TypeInto(*AllOf<NBControlFloat>(StackRow(1)).front(), "44");
        EXPECT_EQ(Object(1).Slider(Param::Scale), 33);
        EXPECT_EQ(Object(1).Slider(Param::Brightness), 44);
        // One step for the paste and one for each of the two typed values.
        EXPECT_EQ(NewSteps(), 3);
    });
}

TEST_F(StackEditing, ANameIsEditedInTheRowOrInTheTitle) {
    AddLettered(2);
    Edit([&] {
        ui::Click(Thumbnail(0));
        const NBText& inRow = *AllOf<NBText>(StackRow(0)).front();
        const NBText& title = *AllOf<NBText>(editor->Editor()).front();
        // Escape gives up the typed text, so neither the name nor the history changes.
        TypeInto(inRow, "Dropped", VK_ESCAPE);
        EXPECT_EQ(NewSteps(), 0);
        TypeInto(inRow, "Core of the sun");
        EXPECT_STREQ(Object(0).name, "Core of the sun");
        EXPECT_GT(title.GetSize().width, 80);

        // Another row's menu takes the selection away in the middle of typing.
        std::string accents;
        // Each letter takes two bytes in UTF-8, 80 in all. The name keeps 62 of them, which is 31
        // whole letters, so the cut does not split one.
        for (int i = 0; i < 40; ++i) accents += "é";
        ui::Click(title.hwnd);
        ui::Type(accents);
        KeepPicture("editor_renaming", ui::Screenshot(editor->Editor().hwnd));
        // The unfinished name has to be stored in the first object before the second is
        // duplicated, giving the long name followed by "bb".
        Choose(StackRow(1), "Duplicate Object");
        EXPECT_EQ(Order(), accents.substr(0, 62) + "bb");
        // The name typed in the row, the name typed in the title and the duplicate.
        EXPECT_EQ(NewSteps(), 3);
    });
}

TEST_F(StackEditing, DeletingSelectsTheObjectBeforeAndLeavesNoRowBehind) {
    AddLettered(4);
    Edit([&] {
        ui::Click(Thumbnail(0));
        ui::Click(Thumbnail(2));
        EXPECT_NE(ui::PixelAt({StackRow(0).hwnd, 5, 5}), kSelectedBlue);
        // Deleting the selected "c" at index 2 moves the selection to "b" at index 1.
        ui::Click(Button(2, kDelete));
        EXPECT_EQ(SelectedIndex(), 1);
        EXPECT_EQ(ui::PixelAt({StackRow(1).hwnd, 5, 5}), kSelectedBlue);
        // This time the deleted row is not the selected one. The selection stays with "b", whose
        // index drops from 1 to 0.
        ui::Click(Button(0, kDelete));
        EXPECT_EQ(Order(), "bd");
        EXPECT_EQ(SelectedIndex(), 0);
        // Deletes the first object, which has none before it, so nothing is selected afterwards.
        ui::Key(VK_DELETE);
        EXPECT_EQ(SelectedIndex(), -1);
        const KRObject& list = *StackRow(0).parent;
        ui::WaitFor("the list to shrink", [&] { return list.GetSize().height == kStackRowHeight; });

        // Undoing replaces every object: nothing holds on to the old ones, and the keys outlive the
        // row that had the focus.
        ui::Click(Thumbnail(0));
        // A weak pointer does not keep the object alive, so it expires as soon as the last owner
        // lets go.
        const std::weak_ptr<LensObject> replaced = Flare().objects[0];
        ui::Key('Z', ui::kCtrl);
        EXPECT_TRUE(replaced.expired());
        ui::Key('Z', ui::kCtrl);
        EXPECT_EQ(Order(), "abd");
        // The row has to write to the object that undo brought back, not to the one it was made
        // for.
        TypeInto(*AllOf<NBControlFloat>(StackRow(1)).front(), "5");
        EXPECT_EQ(Object(1).Slider(Param::Brightness), 5);
    });
}

TEST_F(StackEditing, TheMenuCopiesPastesSortsAndClears) {
    Add({Streak, Glow, Ring, Hoop, Iris});
    // A global value away from its default, to show later that Clear All resets these too.
    Flare().Value(Param::Contrast).slider = 9;
    Edit([&] {
        OpenPanelMenu(PanelId::Stack);
        EXPECT_THAT(ui::MenuItems(), ElementsAre("Sort by Type", "Sort by Name", "-", "Clear All", "-",
                                                 "(Duplicate Object)", "(Copy Object)", "(Paste Object)"));
        ui::DismissMenu();
        OpenPanelMenu(PanelId::Editor);
        // With no object selected this copies the global settings, which Paste Object must not
        // turn into an object.
        ui::ChooseMenuItem("Copy Settings");
        StackMenu("Paste Object");
        EXPECT_EQ(Flare().objects.size(), 5u);
        EXPECT_EQ(NewSteps(), 0);

        ui::Click(Thumbnail(1));
        StackMenu("Copy Object");
        StackMenu("Paste Object");
        EXPECT_EQ(SelectedIndex(), 5);
        const KRObject& list = *StackRow(5).parent;
        // The pasted object is added at the end, and the list has scrolled down to show it.
        EXPECT_EQ(list.Bounds().Bottom(), list.parent->GetSize().height);
        StackMenu("Sort by Type");
        EXPECT_EQ(Order(), "GlowGlowHoopIrisRingStreak");
        // The pasted Glow stood behind the original, and the sort keeps that order between equal
        // types. The selection follows it from index 5 to index 1.
        EXPECT_EQ(SelectedIndex(), 1);
        // The paste and the sort; copying records nothing.
        EXPECT_EQ(NewSteps(), 2);
        StackRow(0);

        // The size check at the top of the second round shows that answering NO left the six
        // objects alone.
        for (const char* answer : {"NO", "YES"}) {
            EXPECT_EQ(Flare().objects.size(), 6u);
            StackMenu("Clear All");
            AnswerWith("Confirm", answer);
        }
        EXPECT_TRUE(Flare().objects.empty());
        EXPECT_EQ(Flare().Slider(Param::Contrast), 0);
        EXPECT_TRUE(AllOf<NBStackObject>(editor->Stack()).empty());
        // One step for the confirmed clearing, none for the refused one.
        EXPECT_EQ(NewSteps(), 1);
    });
}

TEST_F(StackEditing, SavingAsksBeforeOverwritingAndReportsFailure) {
    AddLettered(2);
    Edit([&] {
        const auto save = [&](int index, std::string_view name) {
            Choose(StackRow(index), "Save Custom Object");
            ui::WaitForWindow("Custom object name");
            ui::Type(name);
            ui::Key(VK_RETURN);
        };
        // Reads the preset back from disk and returns an empty name unless it holds exactly one
        // object.
        const auto savedName = [] {
            const std::string file = FileContent(PresetsFolder() + "/Custom Objects/Mine.nbp");
            FlareDocument saved;
            saved.Unflatten({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
            return std::string(saved.objects.size() == 1 ? saved.objects[0]->name : "");
        };
        // The first save finds no such file and asks nothing. The second object is then saved
        // under the same name, and its name in the file tells which save won.
        save(0, "Mine");
        save(1, "Mine");
        AnswerWith("Overwrite?", "NO");
        EXPECT_EQ(savedName(), "a");
        save(1, "Mine");
        AnswerWith("Overwrite?", "YES");
        EXPECT_EQ(savedName(), "b");

        // A name that leads out of the folder is not saved, and the user is told.
        save(0, "../Mine");
        AnswerWith("Failed to save", "OK");
    });
}

TEST_F(StackEditing, ANarrowStackDropsWhatHasNoRoom) {
    Add({Glint, Glow, MultiIris, Streak});
    // The brightness offset gives the first row its red trigger mark, which the last two checks
    // look for; the second row has no offset and no mark.
    Object(0).Value(Param::BrightnessOffset).slider = 10;
    Edit([&] {
        NBStackWindow& stack = editor->Stack();
        // Width, then whether brightness, scale and colour are visible. Brightness appears at
        // exactly 352 and scale at exactly 422, while colour is there by 421.
        const std::tuple<int, bool, bool, bool> cases[] = {{351, false, false, false},
                                                           {352, true, false, false},
                                                           {421, true, false, true},
                                                           {422, true, true, true}};
        for (const auto& [width, brightness, scale, color] : cases) {
            ui::Do([&] { stack.SetSize({width, stack.GetSize().height}); });
            // Controls without room are hidden and not removed, so the indices stay the same at
            // every width.
            const auto fields = AllOf<NBControlFloat>(StackRow(0));
            EXPECT_EQ(fields[0]->visible, brightness) << width;
            EXPECT_EQ(fields[1]->visible, scale) << width;
            EXPECT_EQ(AllOf<NBColorPicker>(stack).front()->visible, color) << width;
            KeepPicture("stack_" + std::to_string(width), ui::Screenshot(stack.hwnd));
        }
        EXPECT_EQ(ui::PixelAt({StackRow(0).hwnd, 400, 25}), kTriggerRed);
        EXPECT_NE(ui::PixelAt({StackRow(1).hwnd, 400, 25}), kTriggerRed);
    });
}

TEST_F(StackEditing, LoadingAppendsOrReplacesInOneStep) {
    AddLettered(4);
    FlareDocument preset;
    preset.AddObject(Ring)->hidden = true;
    preset.AddObject(Hoop);
    preset.Value(Param::BlendMode).choice = static_cast<int32_t>(BlendMode::Screen);
    // A choice outside the list. It is loaded on purpose to see how the menu and the rules deal
    // with it.
    preset.Value(Param::MatteShape).choice = 77;
    const std::vector<uint8_t> file = preset.Flatten();
    PutFile(PresetsFolder() + "/Lens Flares/Two.nbp", std::string(file.begin(), file.end()));
    Edit([&] {
        const HWND browser = Content(PanelId::Browser);
        const auto firstTile = [&] { return ui::Spot(WindowsOf<NBPresetObject>(browser).front(), 80, 10); };
        // The browser opens with single objects, so this click appends one to the four that are
        // there.
        ui::Click(firstTile());
        EXPECT_EQ(SelectedIndex(), 4);
        EXPECT_EQ(NewSteps(), 1);

        ui::Click({browser, 360, 20});  // the presets' tab
        ui::Click(ControlOf(Param::Scale).hwnd);
        ui::Type("7");  // is kept, although the load takes its field away
        ui::Click(firstTile(), ui::Button::Right);
        EXPECT_EQ(Object(4).Slider(Param::Scale), 7);
        EXPECT_EQ(NewSteps(), 1);
        // Appending takes the preset's objects with their hidden state but not its global
        // parameters, so the blend mode stays Add. The first of the new objects is selected.
        ui::ChooseMenuItem("Add to Current");
        EXPECT_EQ(Order(), "abcdGlowRingHoop");
        EXPECT_EQ(SelectedIndex(), 5);
        EXPECT_TRUE(Object(5).hidden);
        EXPECT_EQ(Flare().Choice<BlendMode>(Param::BlendMode), BlendMode::Add);
        EXPECT_EQ(NewSteps(), 1);

        // A plain click replaces the whole flare, globals included, and leaves nothing selected.
        ui::Click(firstTile());
        EXPECT_EQ(Order(), "RingHoop");
        EXPECT_EQ(SelectedIndex(), -1);
        EXPECT_EQ(NewSteps(), 1);
        ui::Click(ControlOf<NBComboBox>(Param::MatteShape).hwnd);
        // The asterisk marks the current entry: the unknown 77 is shown as None.
        EXPECT_THAT(ui::MenuItems(), ElementsAre("*None", "Box", "Ellipse"));
        ui::DismissMenu();
        ui::Click(firstTile());  // now under rows that are there already
        // Without a matte its range has no use, so the row is greyed even when the load reuses
        // existing rows.
        EXPECT_TRUE(ControlOf(Param::StartRange).IsDisabled());
        EXPECT_EQ(NewSteps(), 1);

        const auto buttons = AllOf<NBButton>(editor->Stack());
        // The last two buttons of the stack set the blend mode. Screen is lit at first because the
        // preset brought it along.
        const ui::Spot add(buttons.end()[-2]->hwnd, 3, 3), screen(buttons.end()[-1]->hwnd, 3, 3);
        const uint32_t lit = ui::PixelAt(screen);
        EXPECT_NE(ui::PixelAt(add), lit);
        ui::Click(add);
        EXPECT_EQ(Flare().Choice<BlendMode>(Param::BlendMode), BlendMode::Add);
        EXPECT_EQ(ui::PixelAt(add), lit);
        EXPECT_EQ(NewSteps(), 1);
        // The shorter list is back at the top after the replacement.
        EXPECT_EQ(StackRow(0).parent->GetPosition().y, 0);
    });
}

}  // namespace
