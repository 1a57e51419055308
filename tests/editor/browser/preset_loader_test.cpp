// An editor of this program's own, whose loader can be held up in the middle of a preset.
#include <atomic>

#include "editor/browser/browser_window.h"
#include "editor/browser/tiles.h"
#include "editor/panels/preview_window.h"
#include "flare/texture_names.h"
#include "plugin/common/globals.h"
#include "tests/editor/editor_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/signal.h"

namespace {

using namespace std::chrono_literals;

class SlowLoader : public RenderTest {
protected:
    void SetUp() override {
        const std::vector<uint8_t> preset = FlareWith({}).Flatten();
        PutFile(TestPath("Nimbrel Presets/Lens Flares/Sun.nbp"), std::string(preset.begin(), preset.end()));
        gDataPath = TestPath();
        state.gpuDisabled = true;
        Start();

        // Reading a flare looks up its lens texture.
        SetTextureNameSource([](TextureList) {
            EXPECT_TRUE(goOn.Wait(60s)) << "the editor has waited for its loader";
            Sleep(100);  // lets an editor that fails to wait get ahead
            presetRead = true;
            return std::vector<std::string_view>();
        });
        editor.emplace(nullptr, flare_, in, scene_);
        editor->Show(true);
    }

    std::vector<HWND> Tiles() { return WindowsOf<NBPresetObject>(editor->Browser().hwnd); }

    static inline Signal goOn;
    static inline std::atomic<bool> presetRead;

private:
    const standin::MainWindow hostWindow_;
    const PreviewScene scene_;
    FlareDocument flare_;

protected:
    std::optional<NimbrelInterface> editor;
};

TEST_F(SlowLoader, TheEditorOpensWithoutItAndGetsTheTilesLater) {
    editor->Browser().ShowCategory(BrowserCategory::Presets);
    EXPECT_THAT(Tiles(), testing::IsEmpty());
    goOn.Raise();
    ui::WaitFor("the preset's tile", [&] { return Tiles().size() == 1; });
}

TEST_F(SlowLoader, TheEditorDoesNotGoBeforeIt) {
    goOn.Raise();
    editor.reset();
    EXPECT_TRUE(presetRead);
}

}  // namespace
