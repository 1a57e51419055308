// The preferences file: a magic number, then records of a 16-bit tag, a 16-bit length and that many bytes,
// all little-endian.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editor/docking/dock_layout.h"
#include "editor/options.h"
#include "framework/geometry.h"
#include "plugin/common/globals.h"

// The file holds it in the screen's own pixels, while the window works in 96-DPI units.
struct WindowGeometry {
    KRPoint position;  // of the frame
    KRSize size;       // of the client area
    bool maximised = false;

    // Rounds to the nearest, so that the way there and back loses nothing.
    WindowGeometry Converted(ScreenDpi from, ScreenDpi to) const;
};

struct PanelPreferences {
    KRSize size;
    bool visible = true;
};

struct Preferences {
    WindowGeometry window;
    PerPanel<PanelPreferences> panels;
    LayoutRecord layout{};
    bool showPreviewAnimation = false;
    bool defaultBlendScreen = false;
    bool useHostColorPicker = false;
    BrowserCategory browserCategory = BrowserCategory::LensObjects;

    // These three are needed before any editor opens.
    bool checkGpuErrors = false;
    bool gpuDisabled = false;
    std::string presetsPath;

    std::vector<uint8_t> Flatten() const;

    // Lays the stored values over the present ones, leaving out those that are cut off or impossible.
    // False, and no change, for data that is no preferences file.
    bool Unflatten(std::span<const uint8_t> data);
};
