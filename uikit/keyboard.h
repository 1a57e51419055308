// The modifier keys, as they were when the message being handled was posted.
#pragma once

#include <windows.h>

namespace krsdk::ui {

inline bool is_shift_down() {
    return GetKeyState(VK_SHIFT) < 0;
}

// Not with the right Alt key, which on many layouts counts as Ctrl and Alt and types characters.
inline bool is_control_down() {
    return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_RMENU) >= 0;
}

}  // namespace krsdk::ui
