// All that the browser can load: the built-in lens objects, the tree of presets and the custom objects.
// It knows no window, and is used by one thread at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/options.h"
#include "flare/document.h"
#include "framework/bitmap.h"

struct BrowserFolder;

struct BrowserEntry {
    BrowserCategory category = BrowserCategory::Presets;
    std::string name;
    std::string folderPath;           // ends in a slash; empty for a built-in object
    std::string fileName;             // as it was read, which need not be `name` and ".nbp"
    BrowserFolder* folder = nullptr;  // only presets have one
    FlareDocument document;

    KRSize thumbnailSize = {178, 88};
    KRBitmap thumbnail;  // made when it is rendered, so that a large library opens quickly
    bool rendered = false;
};

struct BrowserFolder {
    std::string name;
    std::string path;                 // ends in a slash
    BrowserFolder* parent = nullptr;  // null for the root
    std::vector<std::unique_ptr<BrowserFolder>> children;
    std::vector<BrowserEntry*> entries;  // those directly in this folder

    // The top-level folder first and this one last; the root is left out.
    std::vector<BrowserFolder*> Lineage();

    // The folder that new presets go to unless the user picks another.
    bool IsCustomPresets() const;
    bool CanBeDeleted() const { return entries.empty() && children.empty() && !IsCustomPresets(); }

    // Makes the folder on disk and appends it. Null, and no change, if it cannot be made or is there.
    BrowserFolder* CreateSubFolder(std::string_view childName);
};

enum class RenameResult { Renamed, NameTaken, Failed };

class PresetLibrary {
public:
    // Makes the folders that every presets folder has, as far as it can.
    static void CreateFolders(const std::string& presetsPath);

    // Replaces every entry and folder, and reopens the deepest part of the open folder's path that is left.
    void Load(const std::string& presetsPath);

    // These change the disk first, and the library only if that worked. What has vanished from the disk
    // meanwhile counts as deleted.
    [[nodiscard]] bool DeleteEntry(BrowserEntry& entry);
    [[nodiscard]] bool DeleteFolder(BrowserFolder& folder);
    [[nodiscard]] static RenameResult RenameEntry(BrowserEntry& entry, const std::string& newName);

    // Of the presets, only those in the open folder.
    bool IsShown(const BrowserEntry& entry, BrowserCategory category) const {
        return entry.category == category && (!entry.folder || entry.folder == currentFolder);
    }

    std::vector<std::unique_ptr<BrowserEntry>> entries;  // built-in objects, presets, custom objects
    std::unique_ptr<BrowserFolder> rootFolder = std::make_unique<BrowserFolder>();
    BrowserFolder* currentFolder = rootFolder.get();

private:
    void ClearEntries();
    void AddBuiltInObjects();
    // Sub-folders are searched only where there is a `folder` to add them to.
    void ScanFolder(const std::string& path, BrowserFolder* folder, BrowserCategory category);
    void ReadEntry(const std::string& path, const std::string& fileName, BrowserFolder* folder,
                   BrowserCategory category);
    void Reopen(const std::vector<std::string>& folderNames);
};
