#include "host/picture_files.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace standin {

void SavePng(const std::wstring& path, const Picture& picture) {
    Picture bytes(picture.Width(), picture.Height(), 8);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) bytes.Set(x, y, picture.At(x, y));
    }
    png_image image = {.version = PNG_IMAGE_VERSION,
                       .width = static_cast<png_uint_32>(picture.Width()),
                       .height = static_cast<png_uint_32>(picture.Height()),
                       .format = PNG_FORMAT_ARGB};
    const std::unique_ptr<FILE, int (*)(FILE*)> file(_wfopen(path.c_str(), L"wb"), std::fclose);
    if (!file || !png_image_write_to_stdio(&image, file.get(), false, bytes.World().data, 0, nullptr) ||
        std::fflush(file.get()) != 0)
        throw std::runtime_error("the picture could not be written");
}

}  // namespace standin
