#include "uikit/image.h"

#include <algorithm>

#include "uikit/kr_exception.h"

namespace krsdk::ui {

namespace {

// Guards every image's bitmaps and every renderer's list of images. Taken before an image's own mutex.
std::mutex image_mutex;

uint8_t multiplied(uint8_t byte, float factor) {
    const float product = byte * factor;
    return product > 0 ? static_cast<uint8_t>(std::min(product, 255.0f)) : 0;
}

}  // namespace

image::com_share::com_share() : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {
    if (result_ == RPC_E_CHANGED_MODE) result_ = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

image::com_share::~com_share() {
    if (SUCCEEDED(result_)) CoUninitialize();
}

image::image() {
    require(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory_)),
            "unable to create the imaging factory");
}

image::~image() {
    release_bitmaps();
}

bool image::load(std::span<const uint8_t> bytes, float scale) {
    const std::lock_guard all(image_mutex);
    const std::lock_guard own(mutex_);
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(factory_->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<uint8_t*>(bytes.data()), bytes.size())) ||
        FAILED(
            factory_->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnLoad, &decoder)))
        return false;
    try {
        convert(*decoder.Get());
    } catch (const kr_exception&) {
        return false;  // a sound header before damaged pixels
    }
    drop_bitmaps();
    scale_ = scale > 0 ? scale : 1;
    loaded_ = true;
    return true;
}

bool image::load_once(const style_image& record) {
    return record.length > 0 && !loaded_ && load({record.bytes, record.length}, record.scale);
}

void image::convert(IWICBitmapDecoder& decoder) {
    constexpr const char* no_bitmap = "unable to create a bitmap from the format converter";
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    ComPtr<IWICBitmap> pixels;
    require(decoder.GetFrame(0, &frame), no_bitmap);
    require(factory_->CreateFormatConverter(&converter), "unable to create the bitmap format converter");
    require(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                  nullptr, 0, WICBitmapPaletteTypeCustom),
            no_bitmap);
    require(factory_->CreateBitmapFromSource(converter.Get(), WICBitmapCacheOnLoad, &pixels), no_bitmap);
    require(pixels->GetSize(&width_, &height_), no_bitmap);
    pixels_ = pixels;
}

void image::release_bitmaps() {
    const std::lock_guard all(image_mutex);
    const std::lock_guard own(mutex_);
    drop_bitmaps();
    loaded_ = modified_ = false;
}

void image::drop_bitmaps() {
    for (const auto& [canvas, bitmap] : bitmaps_) std::erase(canvas->images_, this);
    bitmaps_.clear();
}

extent image::frame_size(uint32_t frames) const {
    return {static_cast<int32_t>(width_ / scale_),
            static_cast<int32_t>(static_cast<uint32_t>(height_ / scale_) / frames)};
}

ComPtr<ID2D1Bitmap> image::bitmap_for(renderer& canvas) {
    const std::lock_guard all(image_mutex);
    const std::lock_guard own(mutex_);
    if (const auto cached = bitmaps_.find(&canvas); cached != bitmaps_.end()) return cached->second;

    ComPtr<ID2D1Bitmap> copy;
    ComPtr<ID2D1Bitmap> shared;
    require(pixels_ ? canvas.target().CreateBitmapFromWicBitmap(pixels_.Get(), nullptr, &copy) : E_POINTER,
            "unable to create a bitmap from a WIC bitmap");
    require(canvas.target().CreateSharedBitmap(__uuidof(ID2D1Bitmap), copy.Get(), nullptr, &shared),
            "unable to create a shared bitmap");
    canvas.images_.push_back(this);
    return bitmaps_[&canvas] = shared;
}

void image::forget_renderer(renderer& canvas) {
    const std::lock_guard all(image_mutex);
    const std::lock_guard own(mutex_);
    bitmaps_.erase(&canvas);
    std::erase(canvas.images_, this);
}

pixel_view image::lock_pixels() {
    std::unique_lock own(mutex_);
    pixel_view view{.width = width_, .height = height_};
    const WICRect whole{0, 0, static_cast<INT>(width_), static_cast<INT>(height_)};
    ComPtr<IWICBitmapLock> lock;
    require(pixels_ ? pixels_->Lock(&whole, WICBitmapLockRead | WICBitmapLockWrite, &lock) : E_POINTER,
            "unable to lock the bitmap data");

    constexpr const char* no_data = "unable to retrieve the bitmap data";
    WICPixelFormatGUID format;
    require(lock->GetDataPointer(&view.buffer_size, &view.data), no_data);
    require(lock->GetStride(&view.stride), no_data);
    require(lock->GetPixelFormat(&format), no_data);
    pixel_lock_ = lock;
    own.release();
    return view;
}

void image::update_pixels(const pixel_view& view) {
    const std::lock_guard own(mutex_, std::adopt_lock);
    const ComPtr<IWICBitmapLock> lock = std::move(pixel_lock_);
    for (const auto& [canvas, bitmap] : bitmaps_)
        require(bitmap->CopyFromMemory(nullptr, view.data, view.stride), "unable to update the bitmap data");
    modified_ = true;
}

void image_multiply(image& picture, color tint, const rect& area) {
    const float scale = picture.scale();
    const rect pixels{nearest(area.x * scale), nearest(area.y * scale), nearest(area.width * scale),
                      nearest(area.height * scale)};
    const float factors[] = {tint.blue, tint.green, tint.red, tint.alpha};
    const pixel_view view = picture.lock_pixels();
    for (int32_t row = 0; row < static_cast<int32_t>(view.height); ++row) {
        for (int32_t column = 0; column < static_cast<int32_t>(view.width); ++column) {
            // An area counts its rows from 1.
            if (area != rect{} && !pixels.reaches({column, row + 1})) continue;
            uint8_t* pixel = view.data + size_t{view.stride} * row + std::size(factors) * column;
            std::transform(pixel, pixel + std::size(factors), factors, pixel, multiplied);
        }
    }
    picture.update_pixels(view);
}

}  // namespace krsdk::ui
