// The main window's buttons, menus, keys and history, and what reaches the host in the end.
#include "editor/panels/object_controls.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/pictures.h"

namespace {

using enum LensObjectType;
using testing::ElementsAre;

std::vector<LensObjectType> TypesIn(const FlareDocument& flare) {
    std::vector<LensObjectType> types;
    for (const auto& object : flare.objects) types.push_back(object->type);
    return types;
}

class MainWindow : public EditorTest {
protected:
    // The bytes are copied out because the rendered frame ends with this function. Rows are taken
    // with their full stride, and the last one is left out.
    std::vector<uint8_t> NextFrame() {
        const standin::Rendered frame = host.Render();
        EXPECT_EQ(frame.error, PF_Err_NONE);
        const PF_EffectWorld& world = frame.picture.World();
        const auto* bytes = reinterpret_cast<const uint8_t*>(world.data);
        return {bytes, bytes + (world.height - 1) * world.rowbytes};
    }
};

TEST_F(MainWindow, OkChangesTheHostsNextFrameAndCancelDoesNot) {
    const auto clearAll = [&] {
        PressButton("Clear All");
        AnswerWith("Confirm", "YES");
    };
    const std::vector<uint8_t> before = NextFrame();
    Edit([&] {
        KeepPicture("editor_main_window", ui::Screenshot(Window()));
        clearAll();
        // Closing by the frame and by Ctrl+W both ask first, and NO keeps the editor open for the
        // next attempt. The third way is confirmed and closes the editor, so Edit presses no OK
        // and the cleared flare is dropped.
        ui::CloseByFrame(Window());
        AnswerWith("Confirm", "NO");
        ui::Key('W', ui::kCtrl);
        AnswerWith("Confirm", "NO");
        ChooseFromMenu(MainMenu::File, "Cancel Changes");
        AnswerWith("Confirm", "YES (CANCEL)");
    });
    EXPECT_TRUE(NextFrame() == before);

    Edit(clearAll);
    EXPECT_THAT(StoredFlare().objects, testing::IsEmpty());
    EXPECT_FALSE(NextFrame() == before);
}

TEST_F(MainWindow, KeysSelectDuplicateAndDeleteAndTheHistoryFollows) {
    StoreFlare(FlareWith({Glow, Ring}));
    Edit([&] {
        for (const int key : {VK_UP, VK_DELETE}) ui::Key(key);
        PressButton("Duplicate");
        EXPECT_EQ(UndoCount(), 0) << "nothing is selected yet";

        ui::Key(VK_DOWN);
        ui::Key('D', ui::kCtrl);
        EXPECT_EQ(SelectedIndex(), 1);
        // One press more than there are objects below: the selection goes from 1 to 2 and stays at
        // the end, so Ring is what gets duplicated.
        for (int press = 0; press < 3; ++press) ui::Key(VK_DOWN);
        ChooseFromMenu(MainMenu::Edit, "Duplicate");
        EXPECT_THAT(TypesIn(WorkingFlare()), ElementsAre(Glow, Glow, Ring, Ring));
        EXPECT_EQ(SelectedIndex(), 3);

        // Without Ctrl these keys must do nothing, so both steps are still there.
        ui::Key('Z');
        ui::Key('Z', ui::kShift);
        EXPECT_EQ(UndoCount(), 2);
        // Three requests for two steps; the last finds nothing left to undo and changes nothing.
        ui::Key('Z', ui::kCtrl);
        PressButton("Undo");
        PressButton("Undo");
        EXPECT_THAT(TypesIn(WorkingFlare()), ElementsAre(Glow, Ring));
        EXPECT_EQ(SelectedIndex(), 1);
        EXPECT_EQ(RedoCount(), 2);

        ui::Key('Z', ui::kCtrl | ui::kShift);
        ui::Key(VK_UP);
        // Deleting is a new edit after one redo: it makes the second undo step and discards the
        // duplicate of Ring that could still be redone.
        ui::Key(VK_DELETE);
        EXPECT_EQ(SelectedIndex(), -1);
        EXPECT_EQ(UndoCount(), 2);
        EXPECT_EQ(RedoCount(), 0);
        ChooseFromMenu(MainMenu::Edit, "Undo");
        ChooseFromMenu(MainMenu::File, "Ok Changes");
    });
    EXPECT_THAT(TypesIn(StoredFlare()), ElementsAre(Glow, Glow, Ring));
}

TEST_F(MainWindow, TabStepsThroughTheEnabledFieldsAndTypingKeepsTheEditingKeys) {
    StoreFlare(FlareWith({Glow}));
    Edit([&] {
        ui::Key(VK_DOWN);
        ui::Key(VK_TAB);
        ui::Type("75.25");
        // Left moves the caret before the final 5 and Delete removes it, which gives 75.2. Had
        // Delete gone to the window instead, the object would be lost.
        ui::Key(VK_LEFT);
        ui::Key(VK_DELETE);
        // Scale, the two of Stretch, and Distance, whose second number is disabled.
        for (int press = 0; press < 5; ++press) ui::Key(VK_TAB);
        // The fifth Tab lands on Rotation, as the disabled number is passed over. Shift+Tab then
        // goes back to the first number of Distance.
        ui::Type("40");
        ui::Key(VK_TAB, ui::kShift);
        ui::Type("150");
        ui::Key(VK_RETURN, ui::kCtrl);
        ui::WaitUntilClosed(Window());
    });
    const FlareDocument flare = StoredFlare();
    ASSERT_EQ(flare.objects.size(), 1u);
    EXPECT_FLOAT_EQ(flare.objects[0]->Slider(Param::Brightness), 75.2f);
    EXPECT_EQ(flare.objects[0]->Slider(Param::Rotation), 40);
    EXPECT_EQ(flare.objects[0]->Point(Param::Distance).x, 150) << "OK takes what was still being typed";
}

TEST_F(MainWindow, TheWheelScrollsThePanelUnderThePointer) {
    Edit([&] {
        const HWND rows = WindowsOf<NBObjectControls>(Window()).at(0);
        const auto top = [rows] { return ObjectOf<KRPanel>(rows)->GetPosition().y; };
        // The notches over Preview and Stack must leave the parameter rows alone, so only the
        // third one counts.
        ui::Wheel(Content(PanelId::Preview), -1);
        ui::Wheel(Content(PanelId::Stack), -1);
        ui::Wheel(Content(PanelId::Editor), -1);
        // The rows glide to their place. Waiting for -35 or beyond lets a scroll that goes too far
        // end the wait and fail in the exact check below.
        ui::WaitFor("one notch's scrolling", [&] { return top() <= -35; });
        EXPECT_EQ(ui::Ask(top), -35);
    });
}

}  // namespace
