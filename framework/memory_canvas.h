// A memory bitmap to draw into or copy into, compatible with a window's device context.
#pragma once

#include <windows.h>

#include "framework/geometry.h"
#include "framework/system/owners.h"

struct MemoryCanvas {
    MemoryCanvas(HDC windowDc, KRSize size)
        : bitmap(CreateCompatibleBitmap(windowDc, size.width, size.height)),
          dc(CreateCompatibleDC(windowDc)) {
        SelectObject(dc.get(), bitmap.get());
    }

    // In this order, since a bitmap is freed only once no device context holds it.
    Owned<HBITMAP, DeleteObject> bitmap;
    Owned<HDC, DeleteDC> dc;
};
