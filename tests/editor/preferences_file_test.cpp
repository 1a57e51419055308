#include "editor/preferences_file.h"

#include <gtest/gtest.h>

#include "render/renderer.h"
#include "tests/support/sandbox.h"

namespace {

TEST(PreferencesFile, GlobalSetupTakesOnlyTheGpuOptionsAndThePresetsFolder) {
    RendererState renderer;
    gRenderer = &renderer;
    gDataPath = TestPath();
    EXPECT_FALSE(ReadPreferences());
    ASSERT_TRUE(WritePreferencesFile({.useHostColorPicker = true, .gpuDisabled = true, .presetsPath = "D:"}));

    ReadGlobalPreferences();
    EXPECT_TRUE(renderer.gpuDisabled && !renderer.checkGpuErrors);
    EXPECT_EQ(gPresetsPath, "D:");
    EXPECT_TRUE(gShowPreviewAnimation && !gUseHostColorPicker);
    EXPECT_TRUE(ReadPreferences());
    EXPECT_TRUE(!gShowPreviewAnimation && gUseHostColorPicker);
}

}  // namespace
