/*
 * Reads PNG files into 8-bit pictures, and writes pictures as float PFM or 8-bit PNG. Open files
 * and libpng's reading state are held by unique_ptrs, so an exception releases them too.
 */
#include "host/picture_files.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace standin {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// A failed open gives a null pointer, for which unique_ptr does not call fclose; the callers test
// for it.
File Open(const std::wstring& path, const wchar_t* mode) {
    return {_wfopen(path.c_str(), mode), std::fclose};
}

}  // namespace

Picture LoadPng(const std::wstring& path) {
    png_image image = {.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, void (*)(png_image*)> reader(&image, png_image_free);
    const File file = Open(path, L"rb");
    if (file && png_image_begin_read_from_stdio(&image, file.get())) {
        // Matches the order of the channels in PF_Pixel: alpha, red, green, blue.
        image.format = PNG_FORMAT_ARGB;
        image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;  // deep files are narrowed, not taken for linear light
        Picture picture(static_cast<int>(image.width), static_cast<int>(image.height), 8);
        // The stride of 0 tells libpng that the rows are packed, which holds because the picture
        // was made without padding.
        if (png_image_finish_read(&image, nullptr, picture.World().data, 0, nullptr)) return picture;
    }
    throw std::runtime_error("not a readable PNG file");
}

void SavePfm(const std::wstring& path, const Picture& picture) {
    std::vector<float> values;
    for (int y = picture.Height() - 1; y >= 0; --y) {  // the format's rows run upwards
        for (int x = 0; x < picture.Width(); ++x) {
            const PF_PixelFloat pixel = picture.At(x, y);
            // PFM has no alpha channel, so alpha is dropped and the colours go out as they are.
            values.insert(values.end(), {pixel.red, pixel.green, pixel.blue});
        }
    }
    const File file = Open(path, L"wb");
    // The -1.0 declares little-endian floats, as they lie in memory here. Flushing before the file
    // closes brings out write errors that the deleter would ignore.
    if (!file || std::fprintf(file.get(), "PF\n%d %d\n-1.0\n", picture.Width(), picture.Height()) < 0 ||
        std::fwrite(values.data(), sizeof(float), values.size(), file.get()) != values.size() ||
        std::fflush(file.get()) != 0)
        throw std::runtime_error("the picture could not be written");
}

void SavePng(const std::wstring& path, const Picture& picture) {
    Picture bytes(picture.Width(), picture.Height(), 8);
    for (int y = 0; y < picture.Height(); ++y) {
        // Set clamps to the range 0 to 1, so a float channel of 1.5 is saved as 255.
        for (int x = 0; x < picture.Width(); ++x) bytes.Set(x, y, picture.At(x, y));
    }
    png_image image = {.version = PNG_IMAGE_VERSION,
                       .width = static_cast<png_uint_32>(picture.Width()),
                       .height = static_cast<png_uint_32>(picture.Height()),
                       .format = PNG_FORMAT_ARGB};
    const File file = Open(path, L"wb");
    if (!file || !png_image_write_to_stdio(&image, file.get(), false, bytes.World().data, 0, nullptr) ||
        std::fflush(file.get()) != 0)
        throw std::runtime_error("the picture could not be written");
}

}  // namespace standin
