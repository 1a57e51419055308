// Where presets and custom objects live below the presets folder. Both are flattened flares.
#pragma once

#include <string_view>

constexpr char kPresetExtension[] = ".nbp";
constexpr char kCustomObjectsFolder[] = "/Custom Objects/";
constexpr char kCustomPresetsFolder[] = "/Lens Flares/_Custom Presets/";

// Looks in `folder`, which ends in a separator, or without one among the custom objects or custom presets.
bool PresetFileExists(std::string_view presetsPath, std::string_view name, bool customObject,
                      const char* folder);
