// The colour dialog and the texture browser, in the real editor.
#include <cmath>

#include "editor/browser/tiles.h"
#include "editor/controls/color_picker.h"
#include "editor/controls/float_control.h"
#include "editor/controls/texture_box.h"
#include "editor/dialogs/color_math.h"
#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "tests/editor/panels/panel_fixture.h"
#include "tests/support/pictures.h"

namespace {

// Starts from a stored flare whose glow is 2080C0, three different channels, so a mix-up between
// them shows.
class ColorDialogTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        FlareDocument flare = FlareWith({LensObjectType::Glow});
        flare.Value(Param::Color).color = {0x20, 0x80, 0xC0};
        StoreFlare(flare);
    }

    // Takes the first colour picker in the stack panel and returns once the dialog is there, so
    // callers can drive it at once.
    HWND Open() const {
        ui::Click(WindowsOf<NBColorPicker>(Content(PanelId::Stack)).at(0));
        return ui::WaitForWindow("Color");
    }

    static HWND HexField(HWND dialog) { return FindWindowExW(dialog, nullptr, L"Edit", nullptr); }

    std::string Color() const { return FormatHexColor(WorkingFlare().Color(Param::Color)); }

    // The parameter and the hexadecimal field both.
    void WaitForColor(HWND dialog, const std::string& hex) const {
        // Typed input arrives through the message queue, so both are polled until they agree
        // instead of being read once.
        ui::WaitFor("the colour " + hex,
                    [&] { return Color() == hex && ui::TextOf(HexField(dialog)) == hex; });
    }
};

// The dialog writes each change into the working flare while it is open. The steps build on each
// other: red from the drags, then green added, then a typed colour, then the old one again.
TEST_F(ColorDialogTest, EveryWayOfPickingReachesTheFlareAtOnce) {
    Edit([&] {
        const HWND preview = Content(PanelId::Preview);
        const ui::Spot nearLight(preview, ui::ClientSize(preview).cx * 3 / 10 - 30, 80);
        const HWND dialog = Open();
        KeepPicture("dialog_color", ui::Screenshot(dialog));

        // Past the square's top right corner, then past the end of the hue bar.
        ui::Drag({dialog, 100, 100}, {dialog, 340, -15});
        // The first drag ends at full saturation and brightness. This one leaves the bar sideways
        // as well, and must still hold on to it and stop at its end, which is red.
        ui::Drag({dialog, 280, 100}, {dialog, 100, 300});
        EXPECT_EQ(Color(), "FF0000");
        EXPECT_EQ(ui::PixelAt({dialog, 340, 20}), 0xFFFF0000);
        // The mask keeps green and blue, which must both be gone.
        EXPECT_EQ(ui::PixelAt(nearLight) & 0xFFFF, 0u) << "the preview is red";

        // The second number field is green. 999 is limited to 255, which turns FF0000 into FFFF00.
        ui::Click(WindowsOf<NBControlFloat>(dialog).at(1));
        ui::Type("999");
        ui::Key(VK_RETURN);
        WaitForColor(dialog, "FFFF00");

        ui::DoubleClick(HexField(dialog));
        // "g" and "Z" are not taken, and the field is full after six digits, so the last "77" is
        // lost too.
        ui::Type("00gZ40FF77");
        WaitForColor(dialog, "0040FF");

        // Clicking this swatch brings back the colour the dialog was opened with.
        ui::Click({dialog, 340, 60});
        WaitForColor(dialog, "2080C0");
        // Live changes make no undo steps while the dialog is open.
        EXPECT_EQ(UndoCount(), 0);
        AnswerWith("Color", "CANCEL");
    });
}

// No case presses Return, so the typed number is still unfinished when the dialog closes. The
// cases share one session and build on each other: the second must fall back to the FF80C0 that
// the first one kept, and its undo count stays at 1. Closing by the frame counts as OK, and 17 is
// hexadecimal 11.
TEST_F(ColorDialogTest, OkAndTheFrameKeepAHalfTypedValueAndCancelKeepsNothing) {
    const struct {
        std::function<void(HWND)> close;
        const char* typed;
        const char* color;
        int undoCount;
    } cases[] = {
        {[](HWND dialog) { PressButtonIn(dialog, "OK"); }, "255", "FF80C0", 1},
        {[](HWND dialog) {
             ui::Click({dialog, 100, 100});
             PressButtonIn(dialog, "CANCEL");
         },
         "1", "FF80C0", 1},
        {ui::CloseByFrame, "17", "1180C0", 2},
    };
    Edit([&] {
        for (const auto& test : cases) {
            const HWND dialog = Open();
            ui::Click(WindowsOf<NBControlFloat>(dialog).at(0));
            ui::Type(test.typed);
            test.close(dialog);
            // The colour and the undo count are settled only after the dialog has gone.
            ui::WaitUntilClosed(dialog);
            EXPECT_EQ(Color(), test.color);
            EXPECT_EQ(UndoCount(), test.undoCount);
        }
    });
    EXPECT_EQ(FormatHexColor(StoredFlare().Color(Param::Color)), "1180C0");
}

class TextureBrowserTest : public PanelTest {
protected:
    static constexpr int kImageCount = 17;

    // Flowers of 3 to 19 petals.
    void SetUp() override {
        // The images are written before the editor is set up, so that it finds them.
        const std::string folder = DataPath("Nimbrel Textures/Elements");
        CreateDirectories(ToWidePath(folder));
        for (int petals = 3; petals < 3 + kImageCount; ++petals) {
            standin::Picture picture(64, 64, 8);
            for (int i = 0; i < 64 * 64; ++i) {
                const float x = i % 64 - 31.5f, y = i / 64 - 31.5f;
                // The edge lies between 14 and 30 pixels from the centre, so each flower fits its
                // image and is lit in the middle, which the wait for the last thumbnail relies on.
                const float lit = std::hypot(x, y) < 22 + 8 * std::cos(petals * std::atan2(y, x)) ? 0.8f : 0;
                picture.Set(i % 64, i / 64, {1, lit, lit, lit});
            }
            // Two digits make the order by name the order by petals, so the index is petals - 3.
            standin::SavePng(ToWidePath(FormatText("%s/Flower %02d.png", folder.c_str(), petals)), picture);
        }
        EditorTest::SetUp();

        Add({LensObjectType::Iris});
        Object(0).Value(Param::ShapeType).choice = static_cast<int32_t>(ShapeType::Texture);
        Object(0).Value(Param::TextureImage).texture.Set(1, "Flower 04");
    }

    // Aborts if nothing matches, so callers need not check for a null window.
    static HWND Tile(HWND dialog, std::string_view name) {
        for (const HWND tile : WindowsOf<NBPresetObject>(dialog)) {
            if (ui::Ask([&] { return ObjectOf<NBPresetObject>(tile)->Entry().name; }) == name) return tile;
        }
        ui::Abort("there is no such texture");
    }

    // Reads the tile's frame near its left edge, which has this colour only when selected.
    static bool IsSelected(HWND tile) { return ui::PixelAt({tile, 1, 40}) == 0xFF186EA4; }
    int Index() const { return WorkingFlare().objects.at(0)->TextureIndex(); }
};

// A pick changes the working flare at once. Cancel puts the old index back without an undo step,
// while OK leaves exactly one.
TEST_F(TextureBrowserTest, APickShowsAtOnceAndStaysOnlyOnOk) {
    Edit([&] {
        ui::Key(VK_DOWN);
        const HWND box = ControlOf<NBTextureBox>(Param::TextureImage).hwnd;

        ui::Click(box);
        HWND dialog = ui::WaitForWindow("Texture Browser");
        EXPECT_TRUE(IsSelected(Tile(dialog, "Flower 04")));
        ui::Click(Tile(dialog, "Flower 10"));
        KeepPicture("dialog_textures", ui::Screenshot(dialog));
        EXPECT_FALSE(IsSelected(Tile(dialog, "Flower 04")));
        EXPECT_EQ(Index(), 7);
        ui::Click(Tile(dialog, "Custom Layer 2"));
        // The custom layers come after the 17 images, so layer 1 has index 17 and layer 2 has 18.
        EXPECT_EQ(Index(), kImageCount + 1);
        AnswerWith("Texture Browser", "CANCEL");
        EXPECT_EQ(Index(), 1);
        EXPECT_EQ(UndoCount(), 0);

        ui::Click(box);
        dialog = ui::WaitForWindow("Texture Browser");
        const HWND last = Tile(dialog, "Flower 19");
        ui::Wheel(dialog, -10);
        // Waits until the tile's lower edge has scrolled above the bottom of the list and its
        // picture is drawn. Clicking earlier could miss the tile.
        ui::WaitFor("the last thumbnail", [&] {
            const ui::Spot middle(last, 47, 44);
            return ui::Spot(last, 0, 115).onScreen.y < ui::Spot(dialog, 0, 371).onScreen.y &&
                   ui::PixelAt(middle) != 0xFF000000;
        });
        ui::Click(last);
        KeepPicture("dialog_textures_scrolled", ui::Screenshot(dialog));
        AnswerWith("Texture Browser", "OK");
        EXPECT_EQ(UndoCount(), 1);
    });
    EXPECT_STREQ(StoredFlare().objects.at(0)->Value(Param::TextureImage).texture.name, "Flower 19");
}

}  // namespace
