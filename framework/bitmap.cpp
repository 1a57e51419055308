#include "framework/bitmap.h"

#include <shlwapi.h>
#include <wrl/client.h>

#include <algorithm>

#include "framework/gdiplus.h"
#include "framework/memory_canvas.h"

namespace {

KRBitmap CreateArgbBitmap(KRSize size) {
    return KRBitmap(std::make_unique<Gdiplus::Bitmap>(size.width, size.height, PixelFormat32bppARGB));
}

// A bitmap's pixels as 0xAARRGGBB, whatever format it keeps them in.
class LockedPixels {
public:
    LockedPixels(const KRBitmap& bitmap, UINT mode) {
        const Gdiplus::Rect all(0, 0, bitmap.GetSize().width, bitmap.GetSize().height);
        if (bitmap && bitmap.Get()->LockBits(&all, mode, PixelFormat32bppARGB, &data_) == Gdiplus::Ok)
            bitmap_ = bitmap.Get();
    }
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;
    ~LockedPixels() {
        if (bitmap_) bitmap_->UnlockBits(&data_);
    }

    // 0 if the bitmap could not be locked.
    int Height() const { return bitmap_ ? static_cast<int>(data_.Height) : 0; }
    std::span<uint32_t> Row(int y) const {
        return {reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(data_.Scan0) + ptrdiff_t{y} * data_.Stride),
                data_.Width};
    }

private:
    Gdiplus::Bitmap* bitmap_ = nullptr;
    Gdiplus::BitmapData data_{};
};

}  // namespace

void KRBitmap::Deleter::operator()(Gdiplus::Bitmap* bitmap) const {
    delete bitmap;
}

KRBitmap::KRBitmap(std::unique_ptr<Gdiplus::Bitmap> bitmap) {
    if (bitmap && bitmap->GetLastStatus() == Gdiplus::Ok) bitmap_.reset(bitmap.release());
}

KRSize KRBitmap::GetSize() const {
    if (!bitmap_) return {};
    return {static_cast<int32_t>(bitmap_->GetWidth()), static_cast<int32_t>(bitmap_->GetHeight())};
}

void KRBitmap::EditRows(const RowEditor& edit) {
    const LockedPixels pixels(*this, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite);
    for (int y = 0; y < pixels.Height(); ++y) edit(y, pixels.Row(y));
}

KRBitmap CreateBlankBitmap(KRSize size) {
    KRBitmap bitmap = CreateArgbBitmap(size);
    bitmap.EditRows([](int, std::span<uint32_t> row) { std::ranges::fill(row, KRColor(0, 0, 0).Argb()); });
    return bitmap;
}

KRBitmap LoadBitmapFromMemory(std::span<const uint8_t> file) {
    Microsoft::WRL::ComPtr<IStream> stream;
    stream.Attach(SHCreateMemStream(file.data(), static_cast<UINT>(file.size())));
    if (!stream) return {};

    // A decoded bitmap goes on reading its stream, so the pixels move to one that stands alone.
    const KRBitmap decoded(std::make_unique<Gdiplus::Bitmap>(stream.Get()));
    const LockedPixels source(decoded, Gdiplus::ImageLockModeRead);
    if (source.Height() == 0) return {};
    KRBitmap bitmap = CreateArgbBitmap(decoded.GetSize());
    bitmap.EditRows([&](int y, std::span<uint32_t> row) { std::ranges::copy(source.Row(y), row.begin()); });
    return bitmap;
}

KRBitmap CaptureWindow(HWND window, KRSize size) {
    const HDC windowDc = GetWindowDC(window);
    const ScopeExit release([&] { ReleaseDC(window, windowDc); });
    MemoryCanvas canvas(windowDc, size);
    BitBlt(canvas.dc.get(), 0, 0, size.width, size.height, windowDc, 0, 0, SRCCOPY);
    canvas.dc.reset();  // GDI+ cannot read a bitmap that a device context holds
    return KRBitmap(std::make_unique<Gdiplus::Bitmap>(canvas.bitmap.get(), HPALETTE{}));
}
