// The editor's options. They last as long as the process, and the preferences file keeps them beyond.
#pragma once

#include <cstdint>
#include <string>

// What the browser panel lists. The preferences file stores these numbers.
enum class BrowserCategory : int32_t { Presets = 0, LensObjects = 2, CustomObjects = 3 };

// As much as the preferences file has room for.
constexpr size_t kMaxPresetsPathBytes = 511;

// Empty until the preferences are read or the editor first opens.
inline std::string gPresetsPath;

inline bool gShowPreviewAnimation = true;
inline bool gDefaultBlendScreen = false;
inline bool gUseHostColorPicker = false;
