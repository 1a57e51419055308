/*
 * Saves flares as preset files in real folders and checks where they end up and what a failed save
 * leaves behind. A file goes either below the presets folder or into a folder given outright, and
 * PresetFileExists has to look in the same place that SaveToFolder wrote to. Names are checked
 * before any path is built from them, and an old file is replaced only by a complete new one.
 */
#include "flare/preset_files.h"

#include <gmock/gmock.h>

#include "flare/document.h"
#include "framework/system/files.h"
#include "framework/system/owners.h"
#include "framework/system/paths.h"
#include "tests/support/imports.h"
#include "tests/support/sandbox.h"

namespace {

TEST(PresetFiles, NamesAndFoldersOfAnyScriptSurvive) {
    const std::string presets = TestPath("Пресеты");
    ASSERT_TRUE(CreateDirectories(ToWidePath(presets + "/Lens Flares")));
    FlareDocument document, loaded;
    document.AddObject(LensObjectType::Hoop)->SetName("Sól");

    ASSERT_EQ(document.SaveToFolder(presets, "光", nullptr), PF_Err_NONE);
    // The flag chooses the folder below the presets: true means Custom Objects, false means Lens
    // Flares/_Custom Presets, as the save further down shows.
    EXPECT_TRUE(PresetFileExists(presets, "光", true, nullptr));
    EXPECT_FALSE(PresetFileExists(presets, "光", false, nullptr));
    loaded.Unflatten(ReadWholeFile(ToWidePath(presets + "/Custom Objects/光.nbp"), UINT32_MAX).value());
    EXPECT_EQ(loaded.Flatten(), document.Flatten());

    // A folder given outright takes the place of the presets path, which may then be empty.
    ASSERT_EQ(document.SaveToFolder("", "光", (presets + "/Lens Flares/_Custom Presets/").c_str()),
              PF_Err_NONE);
    EXPECT_TRUE(PresetFileExists(presets, "光", false, nullptr));
}

TEST(PresetFiles, ANameCannotChooseThePath) {
    const std::string folder = TestPath("inner/");
    PutFile(TestPath("outside.nbp"), "precious");
    // These are no name at all, steps to the parent with either slash, a colon, which Windows
    // reads as a drive or a stream, the parent itself and a device name.
    for (const std::string name : {"", "../outside", "..\\outside", "a:b", "..", "NUL"}) {
        EXPECT_EQ(FlareDocument().SaveToFolder("", name, folder.c_str()), PF_Err_INTERNAL_STRUCT_DAMAGED)
            << name;
        EXPECT_FALSE(PresetFileExists("", name, false, folder.c_str())) << name;
    }
    EXPECT_EQ(FileContent(TestPath("outside.nbp")), "precious");
}

TEST(PresetFiles, AFailedSaveLeavesTheOldFileAndNothingElse) {
    const std::string folder = TestPath();
    PutFile(folder + "Sun.nbp", "old");
    // The reader shares the file for reading only, so nobody can overwrite, delete or replace it
    // while this handle is open.
    ScopedHandle reader(CreateFileW(ToWidePath(folder + "Sun.nbp").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_EQ(FlareDocument().SaveToFolder("", "Sun", folder.c_str()), PF_Err_INTERNAL_STRUCT_DAMAGED);
    EXPECT_EQ(FileContent(folder + "Sun.nbp"), "old");
    // One entry means that no temporary file stays beside the old one.
    EXPECT_EQ(ListFolder(ToWidePath(folder)).size(), 1u);

    // The same save works once the handle is closed, so the handle alone was the cause.
    reader.reset();
    EXPECT_EQ(FlareDocument().SaveToFolder("", "Sun", folder.c_str()), PF_Err_NONE);
    EXPECT_EQ(FileContent(folder + "Sun.nbp").size(), 1496u);

    PutFile(folder + "Sun.nbp", "old");
    // This time the failure comes while the data is written, not when the old file is to be
    // replaced.
    CutWritesShort(nullptr);
    EXPECT_EQ(FlareDocument().SaveToFolder("", "Sun", folder.c_str()), PF_Err_INTERNAL_STRUCT_DAMAGED);
    EXPECT_EQ(FileContent(folder + "Sun.nbp"), "old");
    EXPECT_EQ(ListFolder(ToWidePath(folder)).size(), 1u);
}

}  // namespace
