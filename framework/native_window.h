// How the framework's own classes register and create their Win32 windows.
#pragma once

#include <windows.h>

#include "framework/geometry.h"

struct NativeWindowPlan {
    const wchar_t* className;
    const wchar_t* title = L"";
    DWORD style = 0;
    DWORD extendedStyle = 0;
    KRRect bounds;  // with the frame
    HWND parent = nullptr;
};

// A class without a background brush or a cursor. It is never unregistered.
ATOM RegisterWindowClass(const wchar_t* name, UINT style, WNDPROC procedure);

// Null on failure.
HWND CreateNativeWindow(const NativeWindowPlan& plan);
HWND CreateWindowDpiUnaware(const NativeWindowPlan& plan);

// These two are zero without a window.
KRRect GetScreenBounds(HWND window);
KRSize GetClientSize(HWND window);

// Paints at once what the move uncovers. Nothing without a window.
void MoveAndUpdate(HWND window, KRRect bounds);
