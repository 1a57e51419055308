/*
 * Runs the preset library against files in a sandbox folder. Tests lay out files, have the library
 * read them, act through it and compare its lists with what is on disk. The library keeps one flat
 * list of entries, which IsShown filters by category and open folder, beside a tree of folders
 * with their own entries, and both must stay in step. currentFolder points into that tree, so the
 * folder helpers work only after a load.
 */
#include "editor/browser/preset_library.h"

#include <gmock/gmock.h>

#include "editor/browser/preset_loader.h"
#include "framework/system/files.h"
#include "framework/system/owners.h"
#include "framework/system/paths.h"
#include "tests/support/corruption.h"
#include "tests/support/sandbox.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Presets : public testing::Test {
protected:
    static std::string PathOf(const std::string& relative) { return TestPath("Presets/" + relative); }
    static bool Exists(const std::string& relative) {
        return GetFileInfo(ToWidePath(PathOf(relative))).exists;
    }

    // The single object's type survives in the file, so a test can tell which file an entry was
    // read from.
    static void PutPreset(const std::string& relative, LensObjectType type = LensObjectType::Glow) {
        FlareDocument document;
        document.AddObject(type);
        const std::vector<uint8_t> bytes = document.Flatten();
        PutFile(PathOf(relative), std::string(bytes.begin(), bytes.end()));
    }

    void Load() {
        PresetLibrary::CreateFolders(TestPath("Presets"));
        library.Load(TestPath("Presets"));
    }

    // Keeps the order of library.entries, so ElementsAre on the result checks the order as well as
    // the names.
    std::vector<std::string> Shown(BrowserCategory category) const {
        std::vector<std::string> names;
        for (const auto& entry : library.entries) {
            if (library.IsShown(*entry, category)) names.push_back(entry->name);
        }
        return names;
    }

    std::vector<std::string> SubFolders() const {
        std::vector<std::string> names;
        for (const auto& child : library.currentFolder->children) names.push_back(child->name);
        return names;
    }

    // The name must be a direct child of the open folder, because the result of the search is
    // dereferenced unchecked.
    BrowserFolder& Child(const std::string& name) {
        return **std::ranges::find(library.currentFolder->children, name, &BrowserFolder::name);
    }

    BrowserEntry& Entry(const std::string& fileName) {
        return **std::ranges::find(library.entries, fileName, &BrowserEntry::fileName);
    }

    PresetLibrary library;
};

// The extension matches in either case and may have more after it: "Kept.nbp.bak" is listed and
// loses only its last part, giving "Kept.nbp". A matching name is not enough, as the letter and
// the bare object records are left out. A folder called "Bright.nbp" is still a folder, and
// folders under Custom Objects are not entered.
TEST_F(Presets, ListWhatIsAFlareWhateverElseLiesAround) {
    PutPreset("Lens Flares/Sól.nbp", LensObjectType::Hoop);
    PutPreset("Lens Flares/LOUD.NBP");
    PutPreset("Lens Flares/Kept.nbp.bak");
    PutPreset("Lens Flares/Other.dat");
    PutFile(PathOf("Lens Flares/Letter.nbp"), "Dear reader");
    PutFile(PathOf("Lens Flares/Bare.nbp"), BareObjectRecords(20000));
    PutFile(PathOf("Custom Objects/Bare.nbp"), BareObjectRecords(20000));
    PutPreset("Lens Flares/Anamorphic/Blue/Deep.nbp");
    PutPreset("Lens Flares/Bright.nbp/Inner.nbp");
    PutPreset("Custom Objects/Mine.nbp");
    PutPreset("Custom Objects/Nested.nbp/Unseen.nbp");
    Load();

    EXPECT_THAT(Shown(BrowserCategory::LensObjects),
                ElementsAre("Glow", "Multi Iris", "Iris", "Streak", "Shimmer", "Glint", "Spike Ball",
                            "Sparkle", "Ring", "Hoop", "Caustic", "Lens Orbs"));
    EXPECT_THAT(Shown(BrowserCategory::Presets), UnorderedElementsAre("Sól", "LOUD", "Kept.nbp"));
    EXPECT_THAT(Shown(BrowserCategory::CustomObjects), ElementsAre("Mine"));
    EXPECT_THAT(SubFolders(), ElementsAre("_Custom Presets", "Anamorphic", "Bright.nbp"));
    EXPECT_EQ(Entry("Sól.nbp").document.objects.at(0)->type, LensObjectType::Hoop);
    // Deep.nbp is not shown at the root, yet it is in the flat list, with a folder path that ends
    // in a slash.
    EXPECT_EQ(Entry("Deep.nbp").folderPath, PathOf("Lens Flares/Anamorphic/Blue/"));
}

TEST_F(Presets, AReloadReopensWhatIsLeftOfTheOpenFolder) {
    PutPreset("Lens Flares/A/B/Sun.nbp");
    Load();
    // Child searches the open folder, which is the root here, so this opens A/B.
    library.currentFolder = Child("A").children.at(0).get();
    Load();
    EXPECT_THAT(Shown(BrowserCategory::Presets), ElementsAre("Sun"));

    // B leaves the Lens Flares tree altogether, so the next load has to fall back to A, the
    // nearest parent that still exists.
    ASSERT_TRUE(MoveFileW(ToWidePath(PathOf("Lens Flares/A/B")).c_str(), ToWidePath(PathOf("B")).c_str()));
    Load();
    EXPECT_EQ(library.currentFolder->name, "A");
}

// The three files differ only after ".nbp", so building a path from the shown name instead of the
// file name would hit the wrong one.
TEST_F(Presets, DeletingAndRenamingActOnTheFileThatWasRead) {
    for (const char* name : {"Sun.nbp", "Sun.nbp_old", "Sun.nbp_older"})
        PutPreset(std::string("Lens Flares/") + name);
    Load();

    EXPECT_TRUE(library.DeleteEntry(Entry("Sun.nbp_old")));
    EXPECT_EQ(library.RenameEntry(Entry("Sun.nbp_older"), "Moon"), RenameResult::Renamed);
    // The renamed entry keeps its place behind Sun, and its file now ends in plain ".nbp".
    EXPECT_THAT(Shown(BrowserCategory::Presets), ElementsAre("Sun", "Moon"));
    EXPECT_TRUE(library.DeleteEntry(Entry("Moon.nbp")));

    EXPECT_EQ(library.rootFolder->entries.size(), 1u);
    EXPECT_TRUE(Exists("Lens Flares/Sun.nbp"));
    for (const char* name : {"Sun.nbp_old", "Sun.nbp_older", "Moon.nbp"})
        EXPECT_FALSE(Exists(std::string("Lens Flares/") + name)) << name;
}

TEST_F(Presets, TheListStaysAsTheDiskIsWhenAChangeFails) {
    PutPreset("Lens Flares/Sun.nbp");
    PutPreset("Lens Flares/Taken.nbp");
    Load();
    BrowserEntry& sun = Entry("Sun.nbp");

    // Windows file names ignore case, so "TAKEN" collides with Taken.nbp.
    EXPECT_EQ(library.RenameEntry(sun, "TAKEN"), RenameResult::NameTaken);
    for (const char* name : {"", "../Out", "_Custom Presets/In", "a:b", "NUL"})
        EXPECT_EQ(library.RenameEntry(sun, name), RenameResult::Failed) << name;
    {
        // The handle does not share deletion, so Windows refuses both to rename and to delete the
        // file until the block ends.
        const ScopedHandle reader(CreateFileW(ToWidePath(PathOf("Lens Flares/Sun.nbp")).c_str(), GENERIC_READ,
                                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_EQ(library.RenameEntry(sun, "Moon"), RenameResult::Failed);
        EXPECT_FALSE(library.DeleteEntry(sun));
    }
    EXPECT_THAT(Shown(BrowserCategory::Presets), ElementsAre("Sun", "Taken"));

    ASSERT_TRUE(DeleteFileW(ToWidePath(PathOf("Lens Flares/Sun.nbp")).c_str()));
    EXPECT_TRUE(library.DeleteEntry(sun)) << "a file that is gone must not stay listed for ever";
}

TEST_F(Presets, FoldersAreMadeInPlaceAndDeletedOnlyWhenEmpty) {
    Load();
    BrowserFolder& root = *library.rootFolder;
    ASSERT_TRUE(root.CreateSubFolder("Ночь"));
    ASSERT_TRUE(root.CreateSubFolder("Notes"));
    // "notes" exists already in another case, "CON" is a device name, and the others are empty or
    // lead out of this folder.
    for (const char* name : {"notes", "", "..", "../Out", "Notes/In", "CON"})
        EXPECT_FALSE(root.CreateSubFolder(name)) << name;
    // The library does not list this file, so only the disk can tell that the folder is not empty.
    PutFile(PathOf("Lens Flares/Notes/read me.txt"), "not listed, but precious");

    EXPECT_FALSE(library.DeleteFolder(Child("Notes")));
    EXPECT_TRUE(library.DeleteFolder(Child("Ночь")));
    EXPECT_FALSE(Exists("Lens Flares/Ночь"));
    EXPECT_THAT(SubFolders(), ElementsAre("_Custom Presets", "Notes"));
}

// Reload must not return before the loader owns the mutex. Otherwise the guard below could get it
// first and find the list still cleared.
TEST_F(Presets, WhoeverTakesTheMutexAfterAReloadFindsTheLibraryWhole) {
    for (int i = 0; i < 40; ++i) PutPreset("Lens Flares/" + std::to_string(i) + ".nbp");
    const ScopedHandle mutex(CreateMutexW(nullptr, FALSE, nullptr));
    for (int round = 0; round < 10; ++round) {
        library.entries.clear();
        PresetLoaderThread::Reload(library, mutex.get(), TestPath("Presets"));
        const MutexGuard lock(mutex.get());
        // 12 built-in lens objects and the 40 presets written above.
        EXPECT_EQ(library.entries.size(), 12u + 40u);
    }
}

}  // namespace
