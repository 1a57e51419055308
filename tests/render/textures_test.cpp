/*
 * Checks how the renderer reads, lists, draws and uploads textures, with files that are made in
 * memory. Png encodes a picture with libpng, Nbt packs two pixels behind a header that a test may
 * falsify, and Put stores the bytes below the texture folder. Tests that need such files write
 * them before the renderer starts, then look at the lists in the shared state. Pixels are compared
 * as four bytes with alpha first, read back through LastRow or from OpenGL.
 */
#include <png.h>
#include <zlib.h>

#include "flare/texture_names.h"
#include "host/handles.h"
#include "render/gl/texture_upload.h"
#include "render/texture_files.h"
#include "tests/render/painted_frames.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;

// The row holds packed samples, so its length follows from width, channels and depth: two 4-bit
// greys share the byte 0x12, while two 16-bit RGBA pixels take 16 bytes.
struct PngImage {
    int colorType, depth;
    Bytes row;  // every row is the same
    int interlace = PNG_INTERLACE_NONE;
    uint32_t width = 2, height = 3;
};

// A palette has two colours, the second half transparent.
std::string Png(const PngImage& image) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto write = [](png_structp to, png_bytep bytes, size_t count) {
        static_cast<std::string*>(png_get_io_ptr(to))->append(bytes, bytes + count);
    };
    // The flush function is empty rather than null, because for null libpng uses its own, which
    // takes the io pointer for a FILE.
    png_set_write_fn(png, &file, write, [](png_structp) {});
    png_set_IHDR(png, info, image.width, image.height, image.depth, image.colorType, image.interlace, 0, 0);
    if (image.colorType == PNG_COLOR_TYPE_PALETTE) {
        const png_color palette[] = {{1, 2, 3}, {4, 5, 6}};
        const png_byte alphas[] = {255, 128};
        png_set_PLTE(png, info, palette, 2);
        png_set_tRNS(png, info, alphas, 2, nullptr);
    }
    png_write_info(png, info);
    // libpng wants all rows once per pass: 1 pass without interlacing, 7 with Adam7, so three rows
    // become 21 writes. It picks the pixels of each pass out of the full row itself.
    for (int rows = png_set_interlace_handling(png) * image.height; rows > 0; --rows)
        png_write_row(png, image.row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// Two pixels, one row of 2 x 4 = 8 bytes, which is the inflated size that the header states.
const Bytes kNbtPixels = {255, 200, 100, 0, 9, 8, 7, 6};

std::string Nbt(const std::function<void(NbtHeader&)>& damage = nullptr) {
    Bytes payload(100);
    // Goes in as the room in the buffer and comes back as the compressed length.
    uLongf size = payload.size();
    compress(payload.data(), &size, kNbtPixels.data(), kNbtPixels.size());
    NbtHeader header = {{'N', 'B', 'T', 0x99}, 2, 1, 8, static_cast<uint32_t>(size)};
    // Changes the header after the payload is packed, so the two can contradict each other.
    if (damage) damage(header);
    // The header is four magic bytes and four 32-bit numbers. It stays plain; only the payload is
    // scrambled.
    std::string file(reinterpret_cast<const char*>(&header), 20);
    for (size_t i = 0; i < size; ++i) file += static_cast<char>(payload[i] ^ kNbtScramble);
    return file;
}

class TextureLibrary : public PaintedFrameTest {
protected:
    static void Put(const std::string& name, std::string_view content) {
        PutFile(TestPath("Nimbrel Textures/" + name), content);
    }

    std::vector<std::string> Names(TextureList list) const {
        std::vector<std::string> names;
        for (const TextureEntry& entry : state.Textures(list)) names.push_back(entry.name);
        return names;
    }

    // The last row is right only if decoding got to the end. Of a 2 x 3 picture it is bytes 16 to
    // 23 of 24. The lock lasts until they are copied.
    Bytes LastRow(const TextureEntry& entry) const {
        const LockedHandle<uint8_t> bytes(in, entry.pixels.Get());
        const uint8_t* end = bytes.Get() + 4 * entry.width * entry.height;
        return {end - 4 * entry.width, end};
    }
};

TEST_F(TextureLibrary, ReadsEveryKindOfPng) {
    // Small samples are stretched to the full range: 0x40 at depth 1 holds the bits 0 and 1,
    // giving 0 and 255, and 0x12 at depth 4 gives 1 x 17 and 2 x 17. Of 16 bits the high byte
    // remains, so 1, 9 becomes 1. The palette byte 0x10 holds the indices 0 and 1, the second with
    // alpha 128. Pictures without alpha get 255.
    const std::pair<PngImage, Bytes> cases[] = {
        {{PNG_COLOR_TYPE_GRAY, 1, {0x40}}, {255, 0, 0, 0, 255, 255, 255, 255}},
        {{PNG_COLOR_TYPE_GRAY, 4, {0x12}}, {255, 17, 17, 17, 255, 34, 34, 34}},
        {{PNG_COLOR_TYPE_GRAY, 16, {1, 9, 2, 9}}, {255, 1, 1, 1, 255, 2, 2, 2}},
        {{PNG_COLOR_TYPE_GRAY_ALPHA, 8, {1, 2, 3, 4}}, {2, 1, 1, 1, 4, 3, 3, 3}},
        {{PNG_COLOR_TYPE_PALETTE, 2, {0x10}}, {255, 1, 2, 3, 128, 4, 5, 6}},
        {{PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}, PNG_INTERLACE_ADAM7}, {255, 1, 2, 3, 255, 4, 5, 6}},
        {{PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4, 5, 6, 7, 8}}, {4, 1, 2, 3, 8, 5, 6, 7}},
        {{PNG_COLOR_TYPE_RGBA, 16, {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0}},
         {4, 1, 2, 3, 8, 5, 6, 7}},
    };
    for (const auto& [image, expected] : cases) {
        PutFile(TestPath("image.png"), Png(image));
        TextureEntry entry;
        ASSERT_EQ(LoadTextureFile(in, TestPath("image.png"), entry), TextureLoad::Loaded);
        EXPECT_EQ(LastRow(entry), expected) << "type " << image.colorType << ", depth " << image.depth;
    }
}

TEST_F(TextureLibrary, ListsGoodFilesSkipsBadOnesAndResolvesNames) {
    const std::string png = Png({PNG_COLOR_TYPE_GRAY, 8, {1, 2}});
    // All five hold the same valid picture, so the name alone decides: x.png.bak is listed as
    // x.png, notes.txt is not listed.
    for (const char* name : {"Ring.PNG", "a.b.png", "x.png.bak", "notes.txt", "Ünï.png"})
        Put(std::string("Elements/") + name, png);
    Put("Elements/own.NBT", Nbt());

    // Besides cut files and a wrong magic, these are headers at odds with their payload of 8
    // bytes. Width 3 needs 12 bytes, whether the header admits it or not. Width 0x40000002 times 4
    // wraps to 8 in 32 bits and so seems to fit. A side of 4096 agrees with its 64 MiB but not
    // with the payload. Cutting 20 bytes off the PNG takes its 12-byte end chunk and 8 bytes of
    // image data. The last PNG is well formed, but would decode to 1,024,000,000 bytes.
    const std::string damaged[] = {
        "",
        "NBT",
        Nbt([](NbtHeader& header) { header.magic[3] = 0; }),
        Nbt([](NbtHeader& header) { header.width = 3; }),
        Nbt([](NbtHeader& header) { header.width = 3, header.inflatedSize = 12; }),
        Nbt([](NbtHeader& header) { header.width = 1, header.inflatedSize = 4; }),
        Nbt([](NbtHeader& header) { header.width = 0x40000002; }),
        Nbt([](NbtHeader& header) { header.width = header.height = 4096, header.inflatedSize = 1 << 26; }),
        Nbt([](NbtHeader& header) { header.storedSize = 0xFFFFFFFF; }),
        Nbt([](NbtHeader& header) { header.storedSize -= 5; }),
        png.substr(0, png.size() - 20),
        Png({PNG_COLOR_TYPE_GRAY, 1, Bytes(2000), PNG_INTERLACE_NONE, 16000, 16000}),
    };
    for (size_t i = 0; i < std::size(damaged); ++i) {
        // Under both extensions, so that each kind of damage also arrives under the other format's
        // name.
        for (const char* extension : {".png", ".nbt"})
            Put("Elements/bad" + std::to_string(i) + extension, damaged[i]);
    }
    Start();

    // The order of files is left open here; the custom layers' places are checked by index below.
    EXPECT_THAT(Names(TextureList::Elements),
                testing::UnorderedElementsAre("Ring", "a.b", "x.png", "Ünï", "own", "Custom Layer 1",
                                              "Custom Layer 2", "Custom Layer 3", "Custom Layer 4",
                                              "Custom Layer 5"));
    EXPECT_THAT(Names(TextureList::Glass), ElementsAre("None", "Custom Layer 1", "Custom Layer 2",
                                                       "Custom Layer 3", "Custom Layer 4", "Custom Layer 5"));
    // Fails if memory is taken on the word of a header that claims 64 MiB or more.
    EXPECT_LT(standin::CurrentHandleUsage().peakBytes, 1'000'000u);

    TextureValue value;
    // The stored name differs in case from the file own.NBT, and resolving must still turn it into
    // that file's index.
    value.Set(0, "OWN");
    ResolveTexture(value, TextureList::Elements);
    EXPECT_EQ(LastRow(*state.ElementTexture(value.index)), kNbtPixels);
    // Five files come first, so the custom layers have the indices 5 to 9. Index 4 is still a file
    // and 10 is past the end.
    EXPECT_EQ(CustomLayerOf(state, TextureList::Elements, 9), 4);
    for (const int index : {-1, 4, 10}) EXPECT_FALSE(CustomLayerOf(state, TextureList::Elements, index));
}

TEST_F(TextureLibrary, ALackOfMemoryFailsTheStart) {
    Put("Elements/own.nbt", Nbt());
    // Shutting down after each failed start lets the next round begin afresh with another callback
    // failing.
    for (const int callback : {1, 2, 3}) {
        standin::TheLedger().FailCallback(callback);
        EXPECT_EQ(InitRenderer(in, TestPath()), PF_Err_OUT_OF_MEMORY);
        ShutdownRenderer();
    }
}

TEST_F(TextureLibrary, GlassIsDecodedWhenDrawnAndAgainAfterItsRelease) {
    Put("Glass/a.png", Png({PNG_COLOR_TYPE_RGB, 8, {0, 255, 0, 0, 255, 0}}));
    Put("Glass/b.png", "damaged");
    Start();
    for (const Path path : {Path::Gpu, Path::Cpu, Path::Gpu}) {
        // Holds before the first drawing, and in later rounds shows that the release dropped both
        // the pixels and the texture.
        EXPECT_FALSE(state.glassTextures[1].pixels || state.glassTextures[1].texture);
        // Only index 1 is a readable picture. The damaged file, a custom layer without a picture
        // and the indices outside the list must all draw exact black.
        for (const int index : {1, 2, 3, 8, -1}) {
            globals.Value(Param::TextureImage).texture.index = index;
            EXPECT_THAT(Render(globals, path, 32, 32).At(10, 9),
                        IsColor((Rgb{0, index == 1 ? 0.45f : 0, 0}), index == 1 ? 0.05 : 0));
        }
        ReleaseGlassTextures(state);
    }
}

TEST_F(TextureLibrary, CustomLayersBecomeBytes) {
    Start();
    // Values beyond 0 to 1 are clamped. 0.5 x 255 = 127.5 ends as 128 at depth 8 but as 127 at the
    // deeper ones, and 0.25 x 255 = 63.75 as 64 or 63.
    const std::pair<int, Bytes> cases[] = {
        {8, {255, 128, 0, 64}}, {16, {255, 127, 0, 63}}, {32, {255, 127, 0, 63}}};
    for (const auto& [depth, expected] : cases) {
        // The padding makes rows longer than their pixels, so the second row is found only by the
        // true row length.
        standin::Picture layer(1, 2, depth, /*padding=*/2);
        layer.Set(0, 1, {1.5f, 0.5f, -2, 0.25f});
        state.bitDepth = depth;
        ASSERT_EQ(LoadCustomLayers(state, in, {nullptr, nullptr, &layer.World()}), PF_Err_NONE);
        EXPECT_EQ(LastRow(state.elementTextures[2]), expected) << depth;
    }
    // Loading without layers must drop the pixels left by the round before.
    ASSERT_EQ(LoadCustomLayers(state, in, {}), PF_Err_NONE);
    EXPECT_FALSE(state.elementTextures[2].pixels);
}

TEST_F(TextureLibrary, MipLevelsHalveUntilASideRunsOut) {
    Start();
    // The levels are 9 x 4, 4 x 2 and 2 x 1; the next would be 1 x 0, so the last level is 2.
    standin::Picture layer(9, 4, 8);
    layer.Set(4, 0, {1, 0, 0, 0});
    layer.Set(8, 0, {1, 1, 1, 1});  // the odd column is dropped
    ASSERT_EQ(LoadCustomLayers(state, in, {&layer.World()}), PF_Err_NONE);
    UploadCustomLayerTextures(state, in);

    GLint levels = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &levels);
    ASSERT_EQ(levels, 2);
    Bytes smallest(8);
    glGetTexImage(GL_TEXTURE_2D, 2, GL_ABGR_EXT, GL_UNSIGNED_BYTE, smallest.data());
    // The one opaque pixel at column 4 lands in column 2, then 1, averaged over 4 x 4 pixels: 255
    // / 16 is about 16.
    EXPECT_THAT(smallest, ElementsAre(0, 0, 0, 0, 16, 0, 0, 0));
}

TEST_F(TextureLibrary, ALayerIsUploadedWholeOverTheLensTexturesCompressedOne) {
    Start();
    const standin::Picture layer(8, 8, 8);
    ASSERT_EQ(LoadCustomLayers(state, in, {&layer.World()}), PF_Err_NONE);
    TextureEntry& entry = state.elementTextures[0];
    ASSERT_TRUE(entry.Lock(in));
    BindTexture(state, entry, TextureStorage::Compressed);
    entry.lockedPixels.Reset();
    const auto format = [](int level) {
        GLint internal = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_INTERNAL_FORMAT, &internal);
        return internal;
    };
    // Without a compressed texture to begin with, the checks below would prove nothing.
    ASSERT_EQ(format(0), GL_COMPRESSED_RGBA_S3TC_DXT5_EXT);

    UploadCustomLayerTextures(state, in);
    EXPECT_EQ(format(0), GL_RGBA8);
    // An 8 x 8 picture has the levels 8, 4, 2 and 1, so level 3 is the last. A level left
    // compressed would not match the others.
    EXPECT_EQ(format(3), GL_RGBA8);
}

}  // namespace
