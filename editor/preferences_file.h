// Where the preferences are kept, and how the process's options get into and out of them.
#pragma once

#include <optional>

#include "editor/preferences_format.h"

// For global setup: takes up the GPU options and the presets folder, and nothing else.
void ReadGlobalPreferences();

// Takes up all options, and returns the rest for the window to apply; a size that the file lacks is zero.
// Nothing without a readable file.
std::optional<Preferences> ReadPreferences();

// The options as they stand, for the window to add its own state to.
Preferences PresentOptions();

// A failure leaves the old file whole.
bool WritePreferencesFile(const Preferences& preferences);
