// The editor over a host's whole life, with damaged files and a full disk.
#include "framework/system/files.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/corruption.h"
#include "tests/support/imports.h"

namespace {

class Survival : public EditorTest {
protected:
    // One fixed pixel stands for the whole flare. The tests only ask whether its red is zero or
    // above, never for an exact brightness.
    float LightInFrame() { return Render().At(48, 36).red; }

    const std::string preferences = DataPath("NimbrelPref.dat");
};

TEST_F(Survival, SetupAndSetdownMayAlternateWithFramesAndEditsBetween) {
    // Each round opens an edit on the host left running by the round before, so both changes of
    // path, On to Off and Off to On, happen with a cleared flare behind them.
    for (const Gpu path : {Gpu::On, Gpu::Off, Gpu::On}) {
        Edit([&] {
            PressButton("Clear All");
            AnswerWith("Confirm", "YES");
        });
        // The pixel has to be dark here, or the light seen after Start could be left over from the
        // old host.
        EXPECT_EQ(LightInFrame(), 0);
        ASSERT_EQ(host.Stop(), PF_Err_NONE);
        ASSERT_THAT(standin::TheLedger().Faults(standin::Due::AfterSetdown), testing::IsEmpty());
        Start(path);
        EXPECT_GT(LightInFrame(), 1);
    }
}

TEST_F(Survival, DamagedPreferencesStillGiveAFrameAndAnEditor) {
    Edit([] {});
    // Each seed damages this same whole copy, so damage does not pile up and a failing seed can be
    // repeated alone.
    const std::string whole = FileContent(preferences);
    for (unsigned seed = 0; seed < 24; ++seed) {
        SCOPED_TRACE(seed);
        PutFile(preferences, Corrupted(whole, seed));
        RestartHost();
        EXPECT_GT(LightInFrame(), 0);
        // By the keyboard: the window may have become too small to show its buttons.
        Edit([&] {
            ui::Key(VK_RETURN, ui::kCtrl);
            ui::WaitUntilClosed(Window());
        });
    }
}

TEST_F(Survival, AFullDiskLeavesTheOldPreferencesWhole) {
    const std::string before = FileContent(preferences);
    const size_t files = ListFolder(ToWidePath(DataPath())).size();
    CutWritesShort(kModuleName);
    EXPECT_EQ(Edit([] {}), PF_Err_NONE);
    EXPECT_EQ(FileContent(preferences), before);
    std::vector<FolderEntry> after = ListFolder(ToWidePath(DataPath()));
    // A folder that the edit creates is not counted; a partly written file left beside the
    // preferences is.
    std::erase_if(after, [](const FolderEntry& entry) { return entry.kind == FileKind::Folder; });
    EXPECT_EQ(after.size(), files);
}

}  // namespace
