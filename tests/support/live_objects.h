// What lies behind the handles of this process, for the tests and the benchmark.
#pragma once

#include <windows.h>

#include <utility>

#include "framework/object.h"

// The object behind a framework window, if it is of that class.
template <typename Object>
Object* ObjectOf(HWND window) {
    return dynamic_cast<Object*>(reinterpret_cast<KRObject*>(GetWindowLongPtrW(window, GWLP_USERDATA)));
}

// Wine's GetGuiResources always answers 0, so live objects are counted by asking for every handle.
inline std::pair<int, int> CountGdiAndUserObjects() {
    int gdi = 0, user = 0;
    for (uintptr_t handle = 1; handle <= 0xFFFF; ++handle) {
        gdi += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
        if (handle < 0x1000 && handle % 2 == 0)
            user += IsWindow(reinterpret_cast<HWND>(handle)) || IsMenu(reinterpret_cast<HMENU>(handle));
    }
    return {gdi, user};
}
