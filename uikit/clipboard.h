// Text on the system's clipboard. Failures are silent.
#pragma once

#include <windows.h>

#include <string>

namespace krsdk::ui {

void write_clipboard(HWND owner, const std::wstring& text);
// Empty when it holds no text.
std::wstring read_clipboard(HWND owner);

}  // namespace krsdk::ui
