// The way from the host into the editor and back, also when the host fails.
#include "host/custom_control.h"
#include "host/ledger.h"
#include "plugin/common/param_ids.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/imports.h"
#include "tests/support/pictures.h"

namespace {

using standin::CustomControl;
using standin::Item;
using standin::TheLedger;

class SetupButton : public EditorTest {
protected:
    void SetLayer(EffectParam id, Item item) { project.Set(id, project.Add({.source = item})); }
};

TEST_F(SetupButton, IsOutlinedWhilePressedAndOpensTheEditorOnRelease) {
    constexpr PF_Rect frame = CustomControl::kFrame;
    CustomControl button(host);
    const auto isOutlined = [&] {
        EXPECT_EQ(button.Draw(), PF_Err_NONE);
        const standin::Picture& canvas = button.Canvas();
        EXPECT_EQ(canvas.At(frame.right, frame.bottom - 1).alpha + canvas.At(frame.left - 1, frame.top).alpha,
                  0);
        EXPECT_GT(canvas.At(frame.left + 3, frame.top + 4).blue,
                  canvas.At(frame.left + 3, frame.top + 4).red);
        return canvas.At(frame.left, frame.top).red == 1 &&
               canvas.At(frame.right - 1, frame.bottom - 1).red == 1;
    };
    EXPECT_FALSE(isOutlined());
    KeepPicture("setup_button", button.Canvas());
    EXPECT_EQ(button.Press(), PF_Err_NONE);
    EXPECT_TRUE(isOutlined());

    ui::Run([&] { EXPECT_EQ(button.Release(), PF_Err_NONE); },
            [&] {
                const HWND editor = ui::WaitForWindow("Nimbrel Options");
                EXPECT_FALSE(IsWindowEnabled(host.mainWindow));
                PressButtonIn(editor, "OK");
            });
    EXPECT_FALSE(isOutlined());
    EXPECT_EQ(GetFocus(), host.mainWindow);
    EXPECT_EQ(host.effect.dataChanges, 1);
}

TEST_F(SetupButton, ALayerThatCarriesTheEffectDoesNotDeadlock) {
    Item nested = Item::Solid(1, 1, {});
    bool rendering = false;  // the effect's own render draws its foreground layers too
    nested.paint = [&](int, int, double) {
        if (std::exchange(rendering, true)) return PF_PixelFloat{};
        const PF_PixelFloat color = Render().At(0, 0);
        rendering = false;
        return color;
    };
    SetLayer(EffectParam::PreviewBgLayer, nested);
    SetLayer(kForegroundLayers[0].layer, nested);
    EXPECT_EQ(Edit([] {}), PF_Err_NONE);
}

TEST_F(SetupButton, AFlareThatCannotBeStoredIsAnErrorOnlyAfterOk) {
    TheLedger().SetSaboteur([](std::string_view callback) { return callback == "AEGP_SetStreamValue"; });
    EXPECT_NE(Edit([] {}), PF_Err_NONE);
    EXPECT_EQ(Edit([&] { Cancel(); }), PF_Err_NONE);
}

TEST_F(SetupButton, AnyFailureBeforeTheEditorOpensIsReturnedAndLeavesNothingBorrowed) {
    SetLayer(EffectParam::PreviewBgLayer, Item::Solid(8, 8, {1, 1, 0, 0}));
    SetLayer(kForegroundLayers[4].layer, Item::Solid(8, 8, {}));
    // The host's window is the last thing asked for before the editor opens.
    int callbacks = 0;
    bool opening = true;
    TheLedger().SetSaboteur([&](std::string_view callback) {
        opening = opening && callback != "get_platform_data";
        callbacks += opening;
        return false;
    });
    ui::Run([&] { EXPECT_EQ(host.Send(PF_Cmd_DO_DIALOG), PF_Err_NONE); },
            [] { AnswerWith("Nimbrel Options", "OK"); });

    EXPECT_GT(callbacks, 30);
    for (int failing = 1; failing <= callbacks; ++failing) {
        TheLedger().FailCallback(failing);
        ui::Run([&] { EXPECT_NE(host.Send(PF_Cmd_DO_DIALOG), PF_Err_NONE) << "callback " << failing; },
                [] {});
        ASSERT_THAT(TheLedger().Faults(standin::Due::AfterCommand), testing::IsEmpty())
            << "callback " << failing;
    }
    TheLedger().SetSaboteur(nullptr);
    EXPECT_EQ(host.effect.dataChanges, 1);
    EXPECT_EQ(host.Render().error, PF_Err_NONE) << "the lock is free";
}

TEST_F(SetupButton, ACrashUnderADialogClosesBothAndTheEditorOpensAgain) {
    StoreFlare(FlareWith({LensObjectType::Glow}));
    ReplaceImport(L"Nimbrel.aex", L"dbghelp.dll", "MiniDumpWriteDump", +[] {});  // the real one is slow
    expectedCrashes = 1;
    ui::Run([&] { EXPECT_EQ(host.Send(PF_Cmd_DO_DIALOG), PF_Err_INTERNAL_STRUCT_DAMAGED); },
            [] {
                const HWND editor = ui::WaitForWindow("Nimbrel Options");
                // This dialog lives on the stack, and hooks the input of all windows.
                ui::Click({editor, 30, 15});
                ui::ChooseMenuItem("Save Preset");
                ui::WaitFor("the dialog", [&] { return !IsWindowEnabled(editor); });
                ui::Begin(RaiseAccessViolation);
                ui::WaitUntilClosed(editor);
            });
    EXPECT_THAT(ui::Descendants(nullptr), testing::ElementsAre(host.mainWindow));
    EXPECT_TRUE(IsWindowEnabled(host.mainWindow));

    Edit([] {
        ui::Key(VK_DOWN);
        ui::Key('D', ui::kCtrl);
    });
    EXPECT_EQ(StoredFlare().objects.size(), 2u);
}

class SetupButtonWithGpu : public SetupButton {
protected:
    SetupButtonWithGpu() { gpu = Gpu::On; }
};

TEST_F(SetupButtonWithGpu, TheGlassIsReadAgainAfterTheEditorHasClosed) {
    const auto putGlass = [](PF_PixelFloat color) {
        const std::string path = DataPath("Nimbrel Textures/Glass/Tint.png");
        standin::Picture glass(1, 1, 8);
        glass.Set(0, 0, color);
        PutFile(path, "");
        standin::SavePng(ToWidePath(path), glass);
    };
    const auto redOverGreen = [&] {
        const PF_PixelFloat nearLight = Render().At(kWidth / 3, kHeight / 3);
        return nearLight.red - nearLight.green;
    };
    constexpr PF_PixelFloat kRed = {1, 1, 0, 0}, kGreen = {1, 0, 1, 0};
    putGlass(kRed);
    RestartHost();
    FlareDocument flare;
    flare.Value(Param::TextureImage).texture.Set(1, "Tint");
    StoreFlare(flare);

    for (const bool useGpu : {false, true}) {
        SCOPED_TRACE(useGpu);
        project.Set(EffectParam::Gpu, useGpu);
        EXPECT_GT(redOverGreen(), 0);
        putGlass(kGreen);
        EXPECT_GT(redOverGreen(), 0) << "kept from frame to frame";
        Edit([] {});
        EXPECT_LT(redOverGreen(), 0);
        putGlass(kRed);
        Edit([&] { Cancel(); });
    }
}

}  // namespace
