// A decoded picture, with a Direct2D bitmap for each window that has drawn it.
#pragma once

#include <windows.h>

#include <wincodec.h>

#include <mutex>
#include <span>
#include <unordered_map>

#include "uikit/renderer.h"
#include "uikit/style.h"

namespace krsdk::ui {

// Premultiplied blue, green, red and alpha bytes.
struct pixel_view {
    uint32_t buffer_size = 0;
    uint32_t stride = 0;
    uint32_t bits_per_pixel = 32;
    uint8_t* data = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
};

// Failures of the system throw kr_exception.
class image : private non_copyable_non_moveable {
public:
    image();
    ~image();

    // False for bytes that cannot be decoded. The scale is in pixels per logical unit.
    bool load(std::span<const uint8_t> bytes, float scale);
    // Loads the record's picture unless one is loaded; true only when it did.
    bool load_once(const style_image& record);
    // Leaves the image unloaded.
    void release_bitmaps();

    bool is_loaded() const { return loaded_; }
    bool is_modified() const { return modified_; }
    float scale() const { return scale_; }
    // In logical units, of one of so many frames stacked from top to bottom.
    extent frame_size(uint32_t frames = 1) const;

    ComPtr<ID2D1Bitmap> bitmap_for(renderer& canvas);
    void forget_renderer(renderer& canvas);
    size_t bitmap_count() const { return bitmaps_.size(); }

    // These come in pairs, on one thread; the image is locked between them.
    pixel_view lock_pixels();
    void update_pixels(const pixel_view& view);

private:
    // Keeps COM running on the thread, in whichever mode it has: the imaging objects must not outlive it,
    // and an image may well outlive the window that started it.
    class com_share {
    public:
        com_share();
        ~com_share();

    private:
        HRESULT result_;
    };

    void convert(IWICBitmapDecoder& decoder);
    void drop_bitmaps();

    bool loaded_ = false;
    bool modified_ = false;
    std::mutex mutex_;
    com_share com_;
    ComPtr<IWICImagingFactory> factory_;
    ComPtr<IWICBitmap> pixels_;
    ComPtr<IWICBitmapLock> pixel_lock_;
    std::unordered_map<renderer*, ComPtr<ID2D1Bitmap>> bitmaps_;
    uint32_t width_ = 0;  // pixels
    uint32_t height_ = 0;
    float scale_ = 1;
};

// Multiplies each byte by the tint's component, up to 255. The area is in the image's logical units; all
// zero is the whole image.
void image_multiply(image& picture, color tint, const rect& area);

}  // namespace krsdk::ui
