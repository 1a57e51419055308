// Owned GDI+ bitmaps. GDI+ is the host's to start, and no bitmap may outlive it: keep none in a static.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "framework/geometry.h"

namespace Gdiplus {
class Bitmap;
}

// Empty at first, after a failure, and after `bitmap = {}`. An empty one draws nothing.
class KRBitmap {
public:
    // Pixels are 0xAARRGGBB, not premultiplied.
    using RowEditor = std::function<void(int y, std::span<uint32_t> row)>;

    KRBitmap() = default;
    // Takes the bitmap over, and stays empty if GDI+ could not make it.
    explicit KRBitmap(std::unique_ptr<Gdiplus::Bitmap> bitmap);

    explicit operator bool() const { return bitmap_ != nullptr; }
    Gdiplus::Bitmap* Get() const { return bitmap_.get(); }
    KRSize GetSize() const;

    // Hands over each row, top first, to be read and changed.
    void EditRows(const RowEditor& edit);

private:
    struct Deleter {
        void operator()(Gdiplus::Bitmap* bitmap) const;
    };
    std::unique_ptr<Gdiplus::Bitmap, Deleter> bitmap_;
};

// Opaque black.
KRBitmap CreateBlankBitmap(KRSize size);

// Decodes an image file, usually an embedded one:
//
//     constexpr uint8_t kIcon[] = {
//     #embed "art/icons/folder.png"
//     };
KRBitmap LoadBitmapFromMemory(std::span<const uint8_t> file);

// What the window shows, from the top-left of its frame.
KRBitmap CaptureWindow(HWND window, KRSize size);
