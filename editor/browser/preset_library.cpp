#include "editor/browser/preset_library.h"

#include <windows.h>

#include <algorithm>

#include "flare/preset_files.h"
#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"

namespace {

constexpr char kRootName[] = "Lens Flares";
constexpr char kCustomPresetsName[] = "_Custom Presets";

// Thousands of lens objects; whatever is larger only has a preset's name.
constexpr uint32_t kMaxPresetBytes = 64 << 20;

constexpr LensObjectType kBuiltInOrder[] = {
    LensObjectType::Glow,    LensObjectType::MultiIris, LensObjectType::Iris,      LensObjectType::Streak,
    LensObjectType::Shimmer, LensObjectType::Glint,     LensObjectType::SpikeBall, LensObjectType::Sparkle,
    LensObjectType::Ring,    LensObjectType::Hoop,      LensObjectType::Caustic,   LensObjectType::LensOrbs,
};

BrowserFolder& AppendChild(BrowserFolder& parent, std::string_view name) {
    BrowserFolder& child = *parent.children.emplace_back(std::make_unique<BrowserFolder>());
    child.name = name;
    child.path = parent.path + child.name + '/';
    child.parent = &parent;
    return child;
}

void PutCustomPresetsFirst(BrowserFolder& root) {
    const auto found = std::ranges::find_if(root.children, &BrowserFolder::IsCustomPresets);
    if (found != root.children.end()) std::rotate(root.children.begin(), found, found + 1);
}

bool IsGone(const std::wstring& path, BOOL(WINAPI* remove)(LPCWSTR)) {
    return remove(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND ||
           GetLastError() == ERROR_PATH_NOT_FOUND;
}

template <typename Item>
void EraseOwned(std::vector<std::unique_ptr<Item>>& list, const Item* item) {
    std::erase_if(list, [item](const std::unique_ptr<Item>& owned) { return owned.get() == item; });
}

}  // namespace

std::vector<BrowserFolder*> BrowserFolder::Lineage() {
    std::vector<BrowserFolder*> lineage;
    for (BrowserFolder* folder = this; folder->parent; folder = folder->parent)
        lineage.insert(lineage.begin(), folder);
    return lineage;
}

bool BrowserFolder::IsCustomPresets() const {
    return name == kCustomPresetsName;
}

BrowserFolder* BrowserFolder::CreateSubFolder(std::string_view childName) {
    if (!IsValidFileName(childName)) return nullptr;
    if (!CreateDirectoryW(ToWidePath(path + std::string(childName)).c_str(), nullptr)) return nullptr;
    return &AppendChild(*this, childName);
}

void PresetLibrary::CreateFolders(const std::string& presetsPath) {
    for (const char* folder : {kCustomPresetsFolder, kCustomObjectsFolder})
        CreateDirectories(JoinPath(ToWidePath(presetsPath), ToWidePath(folder)));
}

void PresetLibrary::Load(const std::string& presetsPath) {
    std::vector<std::string> openFolderNames;
    for (const BrowserFolder* folder : currentFolder->Lineage()) openFolderNames.push_back(folder->name);

    ClearEntries();
    rootFolder->name = kRootName;
    rootFolder->path = presetsPath + '/' + kRootName + '/';

    AddBuiltInObjects();
    ScanFolder(rootFolder->path, rootFolder.get(), BrowserCategory::Presets);
    PutCustomPresetsFirst(*rootFolder);
    ScanFolder(presetsPath + kCustomObjectsFolder, nullptr, BrowserCategory::CustomObjects);
    Reopen(openFolderNames);
}

bool PresetLibrary::DeleteEntry(BrowserEntry& entry) {
    if (!IsGone(ToWidePath(entry.folderPath + entry.fileName), DeleteFileW)) return false;
    if (entry.folder) std::erase(entry.folder->entries, &entry);
    EraseOwned(entries, &entry);
    return true;
}

bool PresetLibrary::DeleteFolder(BrowserFolder& folder) {
    if (!folder.CanBeDeleted() || !IsGone(ToWidePath(folder.path), RemoveDirectoryW)) return false;
    EraseOwned(folder.parent->children, &folder);
    return true;
}

RenameResult PresetLibrary::RenameEntry(BrowserEntry& entry, const std::string& newName) {
    if (!IsValidFileName(newName)) return RenameResult::Failed;
    const bool isCustomObject = entry.category == BrowserCategory::CustomObjects;
    if (PresetFileExists(gPresetsPath, newName, isCustomObject, entry.folderPath.c_str()))
        return RenameResult::NameTaken;

    const std::string newFileName = newName + kPresetExtension;
    if (!MoveFileW(ToWidePath(entry.folderPath + entry.fileName).c_str(),
                   ToWidePath(entry.folderPath + newFileName).c_str()))
        return RenameResult::Failed;
    entry.name = newName;
    entry.fileName = newFileName;
    return RenameResult::Renamed;
}

void PresetLibrary::ClearEntries() {
    currentFolder = rootFolder.get();
    *rootFolder = {};
    entries.clear();
}

void PresetLibrary::AddBuiltInObjects() {
    for (const LensObjectType type : kBuiltInOrder) {
        auto entry = std::make_unique<BrowserEntry>();
        entry->category = BrowserCategory::LensObjects;
        entry->name = entry->document.AddObject(type)->name;
        entries.push_back(std::move(entry));
    }
}

void PresetLibrary::ScanFolder(const std::string& path, BrowserFolder* folder, BrowserCategory category) {
    for (const FolderEntry& item : ListFolder(ToWidePath(path))) {
        // This also ends the descent into a link that leads back up.
        if (path.size() + item.name.size() > kMaxPresetsPathBytes) continue;

        if (folder && item.kind == FileKind::Folder) {
            BrowserFolder& child = AppendChild(*folder, item.name);
            ScanFolder(child.path, &child, category);
        } else if (FindTextNoCase(item.name.c_str(), kPresetExtension)) {
            ReadEntry(path, item.name, folder, category);
        }
    }
}

void PresetLibrary::ReadEntry(const std::string& path, const std::string& fileName, BrowserFolder* folder,
                              BrowserCategory category) {
    const auto bytes = ReadWholeFile(ToWidePath(path + fileName), kMaxPresetBytes);
    auto entry = std::make_unique<BrowserEntry>();
    if (!bytes || entry->document.Unflatten(*bytes) != PF_Err_NONE) return;

    entry->category = category;
    entry->name = fileName.substr(0, fileName.rfind('.'));
    entry->folderPath = path;
    entry->fileName = fileName;
    entry->folder = folder;
    entries.push_back(std::move(entry));
    if (folder) folder->entries.push_back(entries.back().get());
}

void PresetLibrary::Reopen(const std::vector<std::string>& folderNames) {
    for (const std::string& name : folderNames) {
        const auto found = std::ranges::find(currentFolder->children, name, &BrowserFolder::name);
        if (found == currentFolder->children.end()) return;
        currentFolder = found->get();
    }
}
