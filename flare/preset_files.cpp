/*
 * Turns a preset's name into a path, then looks for that file or writes a flattened flare to it.
 * Both go through PresetPath, so a name it refuses counts as a file that does not exist, or as a
 * failed save.
 */
#include "flare/preset_files.h"

#include <windows.h>

#include <optional>
#include <string>

#include "flare/document.h"
#include "framework/system/files.h"
#include "framework/system/paths.h"

namespace {

constexpr size_t kMaxPathBytes = 511;

// Nothing for a name that would choose a path of its own, or a path that is too long.
std::optional<std::wstring> PresetPath(std::string_view presetsPath, std::string_view name, bool customObject,
                                       const char* folder) {
    const char* usualFolder = customObject ? kCustomObjectsFolder : kCustomPresetsFolder;
    // A given folder replaces both the presets path and the usual folder, so customObject then has
    // no effect.
    std::string path = folder ? folder : std::string(presetsPath) + usualFolder;
    path.append(name).append(kPresetExtension);
    if (!IsValidFileName(name) || path.size() > kMaxPathBytes) return {};
    return ToWidePath(path);
}

}  // namespace

bool PresetFileExists(std::string_view presetsPath, std::string_view name, bool customObject,
                      const char* folder) {
    const auto path = PresetPath(presetsPath, name, customObject, folder);
    return path && GetFileInfo(*path).exists;
}

PF_Err FlareDocument::SaveToFolder(std::string_view presetsPath, std::string_view presetName,
                                   const char* folder) const {
    const auto path = PresetPath(presetsPath, presetName, /*customObject=*/true, folder);
    if (!path) return PF_Err_INTERNAL_STRUCT_DAMAGED;
    // The result is ignored because the call also fails when the folder already exists; if the
    // folder could not be made, the write below reports it.
    CreateDirectoryW(ParentPath(*path).c_str(), nullptr);
    return WriteWholeFile(*path, Flatten()) ? PF_Err_NONE : PF_Err_INTERNAL_STRUCT_DAMAGED;
}
