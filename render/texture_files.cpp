/*
 * Decodes a texture file into host memory as alpha-first 8-bit pixels. LoadTextureFile reads the
 * whole file and picks the format by name; each decoder then checks the sizes that the header
 * claims, before FillEntry allocates anything for them. FillEntry hands the decoder a locked block
 * and moves it into the entry only on success. PNG rows come through PngReader, whose ReadHeader
 * must succeed before ReadPixels is called.
 */
#include "render/texture_files.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <span>

#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"

namespace {

constexpr uint32_t kLargestFile = 1 << 30;
// Deflate cannot expand data by more than about this factor, so a header that claims more than its
// file could hold is refused early.
constexpr uint64_t kBestDeflateRatio = 1032;

bool IsPlausibleSize(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= kLongestTextureSide && height <= kLongestTextureSide &&
           width * height <= kMostTexturePixels;
}

// Allocates the pixels, and keeps them if `decode` fills them.
template <typename Decode>
TextureLoad FillEntry(const PF_InData& in, uint32_t width, uint32_t height, TextureEntry& entry,
                      Decode decode) {
    OwnedHandle pixels(in, uint64_t{width} * height * sizeof(PF_Pixel));
    const LockedHandle<uint8_t> bytes(in, pixels.Get());
    // An allocation that failed ends here too, since an empty handle gives an empty lock.
    if (!bytes) return TextureLoad::OutOfMemory;
    if (!decode(bytes.Get())) return TextureLoad::Unreadable;
    entry.pixels = std::move(pixels);
    entry.width = static_cast<int32_t>(width);
    entry.height = static_cast<int32_t>(height);
    return TextureLoad::Loaded;
}

// libpng reports an error by a long jump, so the functions that call it hold nothing with a destructor.
class PngReader {
public:
    explicit PngReader(std::span<const uint8_t> file) : unread_(file) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    uint32_t Width() const { return png_get_image_width(png_, info_); }
    uint32_t Height() const { return png_get_image_height(png_, info_); }

    bool ReadHeader() {
        // libpng gives no info struct for a null read struct, so this covers both.
        if (!info_) return false;
        if (setjmp(png_jmpbuf(png_))) return false;
        // Taken now, because Read shortens `unread_` as it goes.
        const size_t fileSize = unread_.size();
        png_set_read_fn(png_, this, Read);
        png_read_info(png_, info_);
        // An 8-bit RGB image of 4000 by 4000 has rows of 48,000,000 bytes in all, so a file below
        // 46,512 bytes is refused.
        return IsPlausibleSize(Width(), Height()) &&
               png_get_rowbytes(png_, info_) * Height() <= fileSize * kBestDeflateRatio;
    }

    // As PF_Pixel rows, whatever the file's colour type and depth.
    bool ReadPixels(uint8_t* pixels) {
        // The jump target set in ReadHeader died with that call, so this one needs its own.
        if (setjmp(png_jmpbuf(png_))) return false;
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        if (png_get_color_type(png_, info_) & PNG_COLOR_MASK_ALPHA ||
            png_get_valid(png_, info_, PNG_INFO_tRNS)) {
            // Moves alpha from the end of each pixel to the front, where PF_Pixel has it.
            png_set_swap_alpha(png_);
        } else {
            png_set_filler(png_, PF_MAX_CHAN8, PNG_FILLER_BEFORE);
        }
        // Seven for an interlaced file, else one; each pass adds pixels to the same rows.
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);

        const size_t rowBytes = Width() * sizeof(PF_Pixel);
        // Rows go straight into the caller's block, so any other length would misplace or overrun
        // them.
        if (png_get_rowbytes(png_, info_) != rowBytes) return false;
        for (int pass = 0; pass < passes; ++pass) {
            for (uint32_t y = 0; y < Height(); ++y) png_read_row(png_, pixels + y * rowBytes, nullptr);
        }
        return true;
    }

private:
    static void Read(png_structp png, png_bytep bytes, size_t count) {
        std::span<const uint8_t>& unread = static_cast<PngReader*>(png_get_io_ptr(png))->unread_;
        // png_error does not return: through Fail it jumps back to the setjmp of the method that
        // is running.
        if (count > unread.size()) png_error(png, "the file ends early");
        std::memcpy(bytes, unread.data(), count);
        unread = unread.subspan(count);
    }
    static void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void Ignore(png_structp, png_const_charp) {}

    std::span<const uint8_t> unread_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop info_ = png_create_info_struct(png_);
};

TextureLoad DecodePng(const PF_InData& in, std::span<const uint8_t> file, TextureEntry& entry) {
    PngReader reader(file);
    if (!reader.ReadHeader()) return TextureLoad::Unreadable;
    return FillEntry(in, reader.Width(), reader.Height(), entry,
                     [&](uint8_t* pixels) { return reader.ReadPixels(pixels); });
}

TextureLoad DecodeNbt(const PF_InData& in, std::span<uint8_t> file, TextureEntry& entry) {
    NbtHeader header;
    if (file.size() < sizeof header) return TextureLoad::Unreadable;
    std::memcpy(&header, file.data(), sizeof header);
    // The size check comes before the product of the sides, so that this 32-bit product cannot
    // wrap.
    if (header.magic != kNbtMagic || !IsPlausibleSize(header.width, header.height) ||
        header.inflatedSize != header.width * header.height * sizeof(PF_Pixel) ||
        header.storedSize > file.size() - sizeof header ||
        header.inflatedSize > header.storedSize * kBestDeflateRatio)
        return TextureLoad::Unreadable;

    const std::span<uint8_t> payload = file.subspan(sizeof header, header.storedSize);
    for (uint8_t& byte : payload) byte ^= kNbtScramble;
    return FillEntry(in, header.width, header.height, entry, [&](uint8_t* pixels) {
        // In goes the block's capacity, out comes the count written; a shorter stream would leave
        // pixels unfilled.
        uLongf size = header.inflatedSize;
        return uncompress(pixels, &size, payload.data(), header.storedSize) == Z_OK &&
               size == header.inflatedSize;
    });
}

}  // namespace

bool IsTextureFileName(const char* name) {
    return FindTextNoCase(name, ".png") || FindTextNoCase(name, ".nbt");
}

TextureLoad LoadTextureFile(const PF_InData& in, const std::string& path, TextureEntry& entry) {
    std::optional<std::vector<uint8_t>> file = ReadWholeFile(ToWidePath(path), kLargestFile);
    if (!file) return TextureLoad::Unreadable;
    // A folder's name says nothing about the files in it.
    const char* name = path.c_str() + (path.rfind('/') + 1);
    return FindTextNoCase(name, ".png") ? DecodePng(in, *file, entry) : DecodeNbt(in, *file, entry);
}
