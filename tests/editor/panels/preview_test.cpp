// The preview panel, judged by what the screen shows.
#include <cstring>

#include "editor/controls/bitmap_display.h"
#include "editor/controls/check_box.h"
#include "editor/controls/float_control.h"
#include "host/ledger.h"
#include "plugin/common/param_ids.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/pictures.h"

namespace {

using standin::Item;

// Positions are given in percent of the display, so the tests do not depend on its size in pixels,
// and results are read from the screen.
class Preview : public EditorTest {
protected:
    // The values of both enums are indices into the panel's controls of one class, so they have to
    // follow the order in which those controls are found.
    enum Box { kGuides, kShowBg };
    enum Field { kBrightness, kX, kY, kScale };

    // One small glow, so that the light is white and all that is far from it black.
    void SetUp() override {
        EditorTest::SetUp();
        flare = FlareWith({LensObjectType::Glow});
        flare.objects[0]->Value(Param::Scale).slider = 25;
        StoreFlare(flare);
    }

    HWND Display() const { return WindowsOf<NBBitmapDisplay>(Window()).at(0); }

    // In percent of the picture.
    ui::Spot At(int x, int y) const {
        const SIZE size = ui::ClientSize(Display());
        return {Display(), size.cx * x / 100, size.cy * y / 100};
    }
    KRColor ColorAt(int x, int y) const { return ui::PixelAt(At(x, y)); }
    // Red is enough to recognise the white light. A background used in these tests must therefore
    // have little red.
    bool IsLit(int x, int y) const { return ColorAt(x, y).r > 150; }

    void Tick(Box box) const { ui::Click({WindowsOf<NBCheckBox>(Content(PanelId::Preview)).at(box), 8, 8}); }

    HWND FieldWindow(Field field) const {
        return WindowsOf<NBControlFloat>(Content(PanelId::Preview)).at(field);
    }
    float ValueOf(Field field) const {
        const HWND window = FieldWindow(field);
        return std::stof(ui::Ask([&] { return ObjectOf<NBControlFloat>(window)->FormatValue(false); }));
    }

    // Compares raw bytes over the height of the earlier picture, so the display must keep its size
    // between the two screenshots.
    bool Holds(const standin::Picture& picture) const {
        const standin::Picture now = ui::Screenshot(Display());
        const PF_EffectWorld &a = picture.World(), &b = now.World();
        return std::memcmp(a.data, b.data, static_cast<size_t>(a.height) * a.rowbytes) == 0;
    }

    // The test's own copy of what was stored, for comparison after an edit.
    FlareDocument flare;
};

TEST_F(Preview, TheLightFollowsADragAndNoSettingTouchesTheFlareOrItsHistory) {
    Edit([&] {
        EXPECT_TRUE(IsLit(30, 30));
        ui::Drag(At(50, 50), At(75, 60));
        EXPECT_TRUE(IsLit(75, 60) && !IsLit(30, 30));

        // While the button is held the light follows the mouse beyond the picture, to 125 and 120
        // percent. Once the capture is lost, the move back to the middle no longer counts.
        ui::MoveTo(At(10, 10));
        ui::Press();
        ui::MoveTo(At(125, 120));
        ui::Do(ReleaseCapture);
        ui::MoveTo(At(50, 50));
        ui::Release();
        EXPECT_NEAR(ValueOf(kX), 125, 0.5);
        EXPECT_NEAR(ValueOf(kY), 120, 0.5);

        // Brings the light back into the picture first; otherwise the dark pixel below would prove
        // nothing about brightness.
        ui::Click(At(50, 20));
        ui::Click(FieldWindow(kBrightness));
        ui::Type("0");
        ui::Key(VK_RETURN);
        EXPECT_FALSE(IsLit(50, 20));
        Tick(kGuides);
        // With the light dark, the middle of the guides stands alone on black.
        EXPECT_EQ(ColorAt(50, 50), KRColor(127, 127, 127));

        Tick(kShowBg);
        AnswerWith("Show BG", "OK");
        EXPECT_EQ(UndoCount(), 0);
    });
    EXPECT_EQ(StoredFlare().Flatten(), flare.Flatten());
}

TEST_F(Preview, TheFlareAnimatesOnlyWhileTheLightIsHeld) {
    flare = FlareWith({LensObjectType::Shimmer});
    flare.objects[0]->Value(Param::AnimationSpeed).slider = 100;
    StoreFlare(flare);
    Edit([&] {
        ui::Click(At(50, 50));
        const standin::Picture still = ui::Screenshot(Display());
        // Pressed where the click left the light, so the picture can change through animation
        // alone. On release the same still frame returns.
        ui::Press();
        ui::WaitFor("the flare to move", [&] { return !Holds(still); });
        ui::Release();
        EXPECT_TRUE(Holds(still));
    });
}

TEST_F(Preview, ShowBgLaysTheBackgroundUnderTheFlareAndTheForegroundOverTheLight) {
    // Square, so with black at both sides, and far larger than the picture. Its right half covers the light.
    Item shutter = Item::Solid(1200, 1200, {});
    // The first field is alpha: the left half is transparent and the right half opaque black.
    shutter.paint = [](int x, int, double) { return PF_PixelFloat{x >= 600 ? 1.0f : 0.0f}; };
    project.Set(kForegroundLayers[2].layer, project.Add({.source = shutter}));
    Edit([&] {
        Tick(kShowBg);
        AnswerWith("Show BG", "OK");  // foreground layers count only with a background
    });

    // Alpha 1 and green 0.4, which is 102 of 255.
    project.Set(EffectParam::PreviewBgLayer,
                project.Add({.source = Item::Solid(1200, 1200, {1, 0, 0.4f, 0})}));
    Edit([&] {
        ui::Key(VK_DOWN);
        // Leaves one step to redo. A new undo step would discard it, so the count of 1 further
        // down shows that the preview's settings record none.
        PressButton("Duplicate");
        PressButton("Undo");
        // Right of the middle, under the opaque half of the foreground; 40 percent further down is
        // under the transparent half.
        ui::Click(At(60, 30));
        Tick(kShowBg);
        EXPECT_EQ(RedoCount(), 1);
        EXPECT_FALSE(IsLit(60, 30));
        EXPECT_EQ(ColorAt(50, 90), KRColor(0, 102, 0));
        EXPECT_EQ(ColorAt(10, 90), KRColor(0, 0, 0));

        ui::Click(At(40, 30));
        EXPECT_TRUE(IsLit(40, 30));
        Tick(kGuides);
        KeepPicture("editor_preview_background", ui::Screenshot(Content(PanelId::Preview)));
    });
}

TEST_F(Preview, TheSelectedObjectShowsItsTriggerArea) {
    flare.objects[0]->Value(Param::EnableTrigger).checked = 1;
    flare.objects[0]->Value(Param::PreviewTrigger).checked = 1;
    StoreFlare(flare);
    Edit([&] {
        const standin::Picture plain = ui::Screenshot(Display());
        // Down selects the object and up takes the selection away again, which removes the trigger
        // area.
        ui::Key(VK_DOWN);
        EXPECT_FALSE(Holds(plain));
        ui::Key(VK_UP);
        EXPECT_TRUE(Holds(plain));
        ui::Key(VK_DOWN);
    });
    EXPECT_TRUE(StoredFlare().objects[0]->Checked(Param::PreviewTrigger));
    // The session before kept the switch on, while a cancelled one leaves it off in the stored
    // flare.
    Edit([&] { Cancel(); });
    EXPECT_FALSE(StoredFlare().objects[0]->Checked(Param::PreviewTrigger));
}

TEST_F(Preview, AFrameThatCrashesIsDrawnAgain) {
    bool armed = false;
    Edit([&] {
        ui::Click(At(70, 70));
        // All in one go, so that the fault hits the preview's frame and not a thumbnail's.
        ui::Do([&] {
            standin::TheLedger().SetSaboteur([&](std::string_view) -> bool {
                // The exchange disarms before throwing, so one callback fails and the next attempt
                // can succeed.
                if (std::exchange(armed, false)) throw std::runtime_error("a fault in the host");
                return false;
            });
            armed = true;
            // SendMessageW returns after the message has been handled, so the frame is drawn while
            // the saboteur is still in place.
            SendMessageW(Content(PanelId::Preview), WM_SIZE, 0, 0);
            standin::TheLedger().SetSaboteur(nullptr);
        });
        // Proves that the fault was really raised; without this the lit pixel could come from a
        // frame that never failed.
        EXPECT_FALSE(armed);
        EXPECT_TRUE(IsLit(70, 70));

        ChooseFromMenu(MainMenu::File, "Preferences");
        EXPECT_EQ(WindowsOf<NBCheckBox>(ui::WaitForWindow("Preferences")).size(), 7u)
            << "with Reinitialize GPU";
        AnswerWith("Preferences", "CANCEL");
    });
}

}  // namespace
