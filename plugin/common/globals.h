// What global setup finds out about the host. Read anywhere, without a lock.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "hostapi/project.h"

struct ScreenDpi {
    int32_t x = USER_DEFAULT_SCREEN_DPI;
    int32_t y = USER_DEFAULT_SCREEN_DPI;
};

inline AEGP_PluginID gPluginId = 0;
inline std::string gDataPath;  // UTF-8, with no separator at its end
inline HWND gHostMainWindow = nullptr;
inline ScreenDpi gScreenDpi;

inline void RefreshHostMainWindow(const PF_InData& in) {
    in.utils->get_platform_data(in.effect_ref, PF_PlatData_MAIN_WND, &gHostMainWindow);
}
