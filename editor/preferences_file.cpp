/*
 * Moves options between the process's globals and the preferences file. Both readers lay the
 * file's values over the options as they stand, so whatever the file lacks keeps its present
 * value; they differ in how many of the results they store back into globals. Reading and
 * PresentOptions go through gRenderer, so it must be set before either is called.
 */
#include "editor/preferences_file.h"

#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "plugin/common/globals.h"
#include "plugin/common/product.h"
#include "render/renderer.h"

namespace {

constexpr wchar_t kFileName[] = L"NimbrelPref.dat";
constexpr uint32_t kMaxFileSize = 1 << 20;

// The data folder may be read-only, so it holds the file only if somebody has put it there.
std::wstring PreferencesPath() {
    const std::wstring inDataFolder = JoinPath(ToWidePath(gDataPath), kFileName);
    if (GetFileInfo(inDataFolder).exists) return inDataFolder;
    const std::wstring folder =
        JoinPath(JoinPath(GetDocumentsPath(), Utf8ToWide(kMakerName)), Utf8ToWide(kProductName));
    // Reading comes through here too, so a first read already makes the folder that a later write
    // needs.
    CreateDirectories(folder);
    return JoinPath(folder, kFileName);
}

std::optional<Preferences> ReadOverPresentOptions() {
    const auto bytes = ReadWholeFile(PreferencesPath(), kMaxFileSize);
    Preferences stored = PresentOptions();
    // With no file, or one that Unflatten refuses, the caller gets nothing and no global has been
    // touched.
    if (!bytes || !stored.Unflatten(*bytes)) return {};
    return stored;
}

void TakeGlobalOptions(const Preferences& stored) {
    gRenderer->checkGpuErrors = stored.checkGpuErrors;
    gRenderer->gpuDisabled = stored.gpuDisabled;
    gPresetsPath = stored.presetsPath;
}

}  // namespace

void ReadGlobalPreferences() {
    if (const auto stored = ReadOverPresentOptions()) TakeGlobalOptions(*stored);
}

std::optional<Preferences> ReadPreferences() {
    const auto stored = ReadOverPresentOptions();
    if (!stored) return {};
    TakeGlobalOptions(*stored);
    gShowPreviewAnimation = stored->showPreviewAnimation;
    gDefaultBlendScreen = stored->defaultBlendScreen;
    gUseHostColorPicker = stored->useHostColorPicker;
    // Window geometry, panels, layout and browser category have no global here; they reach the
    // window only through this value.
    return stored;
}

Preferences PresentOptions() {
    return {.showPreviewAnimation = gShowPreviewAnimation,
            .defaultBlendScreen = gDefaultBlendScreen,
            .useHostColorPicker = gUseHostColorPicker,
            .checkGpuErrors = gRenderer->checkGpuErrors,
            .gpuDisabled = gRenderer->gpuDisabled,
            .presetsPath = gPresetsPath};
}

bool WritePreferencesFile(const Preferences& preferences) {
    return WriteWholeFile(PreferencesPath(), preferences.Flatten());
}
