#include "editor/panels/save_flow.h"

#include <string>

#include "editor/browser/browser_window.h"
#include "editor/dialogs/popup_dialog.h"
#include "editor/main_window.h"
#include "editor/options.h"
#include "flare/preset_files.h"

namespace {

struct Wording {
    const char* exists;
    const char* failed;
};

constexpr Wording kPreset = {"Preset already exists. Overwrite?", "Failed to save preset."};
constexpr Wording kCustomObject = {"Custom object already exists. Overwrite?",
                                   "Failed to save custom object."};

constexpr char kAdvice[] =
    "\n\nPlease ensure the plugin is correctly installed,\n"
    "and that After Effects is being ran as administrator,\n"
    "or change your Presets Path from the Preferences dialog.";

void Save(NimbrelInterface& owner, const FlareDocument& flare, std::string_view name, const char* folder,
          Wording wording) {
    const bool exists = PresetFileExists(gPresetsPath, name, /*customObject=*/!folder, folder);
    if (exists && !Confirm(&owner, "Overwrite?", wording.exists)) return;
    if (flare.SaveToFolder(gPresetsPath, name, folder) != PF_Err_NONE)
        return ShowMessage(&owner, "Failed to save", std::string(wording.failed) + kAdvice);
    owner.Browser().Reload();
}

}  // namespace

void SaveAsPreset(NimbrelInterface& owner, const FlareDocument& flare, std::string_view name,
                  const char* folder) {
    Save(owner, flare, name, folder, kPreset);
}

void SaveAsCustomObject(NimbrelInterface& owner, const FlareDocument& flare, std::string_view name) {
    Save(owner, flare, name, nullptr, kCustomObject);
}
