// Damaged presets and textures, through the module and on to a frame.
#include <psapi.h>
#include <windows.h>
#include <zlib.h>

#include "framework/system/text.h"
#include "host/picture_files.h"
#include "render/texture_files.h"
#include "tests/plugin/frames.h"
#include "tests/support/corruption.h"

namespace {

constexpr int kSide = 16;

Picture Gradient() {
    Picture picture(kSide, kSide, 8);
    for (int y = 0; y < kSide; ++y) {
        // Green grows to the right and blue downwards, so no two pixels are alike and a shifted or
        // turned texture gives another picture.
        for (int x = 0; x < kSide; ++x) picture.Set(x, y, {1, 1, 1.0f * x / kSide, 1.0f * y / kSide});
    }
    return picture;
}

std::string AsPng(const Picture& picture) {
    standin::SavePng(ToWidePath(TestPath("picture.png")), picture);
    return FileContent(TestPath("picture.png"));
}

// Builds a texture file as the reader expects it: a header, then the deflated pixels with each
// byte scrambled. The pixels are taken as one run of 16 x 16 x 4 = 1024 bytes, which holds only
// while the picture's rows follow each other without padding.
std::string AsNbt(const Picture& picture) {
    constexpr uint32_t kBytes = kSide * kSide * sizeof(PF_Pixel);
    std::string payload(compressBound(kBytes), '\0');
    // Goes in as the room available and comes back as the bytes written; the payload is then cut
    // to that length.
    uLongf size = payload.size();
    compress(reinterpret_cast<Bytef*>(payload.data()), &size, reinterpret_cast<Bytef*>(picture.World().data),
             kBytes);
    payload.resize(size);
    // XOR with the same value undoes itself, so the reader can use the same operation.
    for (char& byte : payload) byte ^= kNbtScramble;
    const NbtHeader header = {kNbtMagic, kSide, kSide, kBytes, static_cast<uint32_t>(size)};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + payload;
}

// The texture as an element, and as the glass.
FlareDocument Showing(const std::string& texture) {
    FlareDocument flare;
    LensObject& iris = *flare.AddObject(LensObjectType::Iris);
    iris.Value(Param::ShapeType).choice = static_cast<int32_t>(ShapeType::Texture);
    iris.Value(Param::TextureImage).texture.Set(0, texture);
    flare.Value(Param::TextureImage).texture.Set(0, texture);
    return flare;
}

float Brightest(const Picture& picture) {
    return Deviation(picture, [](int, int) { return PF_PixelFloat{}; });  // infinite if any pixel is NaN
}

// The most memory that the process has held so far.
size_t PeakMemory() {
    // The peak never falls, so memory that was taken and given back between two calls still shows
    // in their difference.
    PROCESS_MEMORY_COUNTERS counters = {.cb = sizeof counters};
    EXPECT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters));
    return counters.PeakPagefileUsage;
}

using DamagedFiles = FrameTest;

TEST_F(DamagedFiles, PresetsGiveFiniteFramesOnBothPaths) {
    Start(Gpu::On);
    // A small frame keeps 400 renders affordable.
    project = standin::Project(48, 32);
    FlareDocument everyType;
    // One object of each type, so that the damage can reach the settings of any of them.
    for (int type = 1; type <= 15; ++type) everyType.AddObject(LensObjectType{type});
    const std::vector<uint8_t> whole = everyType.Flatten();
    for (unsigned seed = 0; seed < 400; ++seed) {
        // The seed alone varies the damage, so the number printed on a failure is enough to repeat
        // the case.
        const std::string damaged = Corrupted({whole.begin(), whole.end()}, seed);
        // The load has to accept these damaged values, which leaves it to the renderer to cope
        // with them.
        ASSERT_EQ(host.LoadData(std::vector<uint8_t>(damaged.begin(), damaged.end())), PF_Err_NONE) << seed;
        // Every third seed draws on the GPU, the others on the CPU.
        project.Set(Id::Gpu, seed % 3 == 0);
        ASSERT_TRUE(std::isfinite(Brightest(Render()))) << seed;
    }
}

TEST_F(DamagedFiles, APresetOfBareObjectRecordsIsRefusedWithoutTakingMemory) {
    StartWithGlow();
    const Picture before = Render();
    const std::string bare = BareObjectRecords(20000);
    const std::vector<uint8_t> crafted(bare.begin(), bare.end());

    // Read only after the crafted data exists, so that its own memory is not counted against the
    // load.
    const size_t peak = PeakMemory();
    EXPECT_EQ(host.LoadData(crafted), PF_Err_INTERNAL_STRUCT_DAMAGED);
    EXPECT_LT(PeakMemory() - peak, 4 * crafted.size());
    // A refused load must not have replaced or emptied the flare before it found the damage.
    EXPECT_EQ(Difference(Render(), before), 0) << "the flare that was there";
}

TEST_F(DamagedFiles, ALargeFlareIsStoredAndReadWhole) {
    Start();
    FlareDocument large;
    // Two types alternate, so a record read at the wrong place or in the wrong order changes the
    // flattened bytes.
    for (int i = 0; i < 400; ++i) large.AddObject(i % 2 ? LensObjectType::SpikeBall : LensObjectType::Glint);
    StoreFlare(large);
    EXPECT_EQ(StoredFlare().Flatten(), large.Flatten());
}

TEST_F(DamagedFiles, TexturesDoNotHarmTheGoodOnesBesideThem) {
    const auto put = [](const std::string& name, const std::string& content) {
        // Both folders get the file, because Showing uses the same name for an element and for the
        // glass.
        for (const char* folder : {"Elements/", "Glass/"})
            PutFile(DataPath("Nimbrel Textures/") + folder + name, content);
    };
    const auto frameWith = [&](const std::string& texture) {
        StoreFlare(Showing(texture));
        return Render();
    };
    const std::string png = AsPng(Gradient()), nbt = AsNbt(Gradient());
    put("Good PNG.png", png);
    put("Good NBT.nbt", nbt);
    Start();
    const Picture right = frameWith("Good PNG");
    // Guards the comparisons below: had the texture not been drawn at all, black frames would
    // agree with each other and prove nothing.
    ASSERT_GT(Brightest(right), 0.1f);
    ASSERT_EQ(host.Stop(), PF_Err_NONE);

    constexpr unsigned kSeeds = 150;
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        put(FormatText("Bad PNG %u.png", seed), Corrupted(png, seed));
        // Mostly the payload is hit, so every third file has its damage in the header.
        const size_t hit = seed % 3 ? nbt.size() : sizeof(NbtHeader);
        // Only the first part is damaged and the rest is appended untouched. When the whole file
        // is the target, the second part is empty.
        put(FormatText("Bad NBT %u.nbt", seed), Corrupted(nbt.substr(0, hit), seed) + nbt.substr(hit));
    }
    Start();
    // Both good files hold the same gradient, so the NBT one must also match the frame made from
    // the PNG.
    for (const std::string format : {"PNG", "NBT"}) {
        for (unsigned seed = 0; seed < kSeeds; ++seed)
            ASSERT_TRUE(std::isfinite(Brightest(frameWith(FormatText("Bad %s %u", format.c_str(), seed)))))
                << format << seed;
        EXPECT_EQ(Difference(frameWith("Good " + format), right), 0) << format;
    }
}

}  // namespace
