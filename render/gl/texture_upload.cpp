/*
 * Turns library images into GL textures with smaller levels for minification. BindTexture uploads
 * only while the entry has no texture name, and afterwards just binds that name. It defines level
 * 0 from the locked pixels and leaves the rest to UploadMipChain, which halves the image on the
 * CPU. DeleteTexture sets the name to 0, so the next bind uploads again.
 */
#include "render/gl/texture_upload.h"

#include <glad/gl.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "render/gl/context.h"

namespace {

void DefineLevel(int level, int width, int height, const PF_Pixel* pixels, TextureStorage storage) {
    // Without the extension, a request for compression quietly falls back to plain RGBA8.
    const bool compress = storage == TextureStorage::Compressed && GLAD_GL_EXT_texture_compression_s3tc;
    // PF_Pixel lies in memory as alpha, red, green, blue, and GL reads these bytes as alpha, blue,
    // green, red, which is what swaps red and blue. Rows must follow each other without padding.
    glTexImage2D(GL_TEXTURE_2D, level, compress ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : GL_RGBA8, width, height,
                 0, GL_ABGR_EXT, GL_UNSIGNED_BYTE, pixels);
}

PF_Pixel Average(PF_Pixel a, PF_Pixel b) {
    // Rounds halves up: 10 and 11 give 11. The sum is an int, so 255 and 255 do not overflow.
    const auto mean = [](int x, int y) { return static_cast<uint8_t>((x + y + 1) >> 1); };
    return {.alpha = mean(a.alpha, b.alpha),
            .red = mean(a.red, b.red),
            .green = mean(a.green, b.green),
            .blue = mean(a.blue, b.blue)};
}

// `half` may be `full` itself. An odd last column or row is dropped.
void Halve(const PF_Pixel* full, size_t width, size_t height, PF_Pixel* half) {
    // Working in place is possible because the write position never passes a pixel still to be
    // read.
    for (size_t y = 0; y + 1 < height; y += 2) {
        const PF_Pixel *top = full + y * width, *bottom = top + width;
        for (size_t x = 0; x + 1 < width; x += 2)
            *half++ = Average(Average(top[x], top[x + 1]), Average(bottom[x], bottom[x + 1]));
    }
}

}  // namespace

void BindTexture(const RendererState& state, TextureEntry& entry, TextureStorage storage) {
    glActiveTexture(GL_TEXTURE0);
    if (entry.texture) return glBindTexture(GL_TEXTURE_2D, entry.texture);

    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    // Stays in force for an image with a side of 1, which gets no further levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (state.maxAnisotropy != 0)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, state.maxAnisotropy);
    DefineLevel(0, entry.width, entry.height, entry.lockedPixels.Get(), storage);
    UploadMipChain(entry.World(), storage);
}

void UploadMipChain(const PF_EffectWorld& image, TextureStorage storage) {
    // The shorter side decides. For 800 by 400, bit_width(400) is 9, which gives 8 levels, the
    // last being 3 by 1.
    const int levels = static_cast<int>(std::bit_width<unsigned>(std::min(image.width, image.height))) - 1;
    if (levels < 1) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // GL would otherwise expect levels down to 1 by 1 and treat the texture as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);

    // Sized for the first halved level. Each later one is smaller and overwrites it in place.
    std::vector<PF_Pixel> work(static_cast<size_t>(image.width / 2) * (image.height / 2));
    for (int above = 0; above < levels; ++above) {
        const int width = image.width >> above, height = image.height >> above;
        Halve(above == 0 ? image.data : work.data(), width, height, work.data());
        DefineLevel(above + 1, width / 2, height / 2, work.data(), storage);
    }
}

void DeleteTexture(const RendererState& state, TextureEntry& entry) {
    if (!entry.texture) return;
    // Without the private context the name could belong to a texture of the host, so nothing is
    // deleted then.
    if (const PrivateGlContext context(state); context) glDeleteTextures(1, &entry.texture);
    entry.texture = 0;
}
