/*
 * Checks the binary flare format from both sides: the exact bytes that are written, and what
 * becomes of input that is odd, cut off, damaged or far too large. Record, Object and Stored put
 * raw input together, Read hands it to Unflatten from guarded memory, and Flattened turns a
 * document back into a string for comparison. The rule behind most tests is that input is either
 * refused with the document untouched or gives a document whose values are all usable.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <random>

#include "flare/default_flare.h"
#include "flare/document.h"
#include "flare/texture_names.h"
#include "host/block.h"

namespace {

using namespace std::string_literals;
using enum LensObjectType;
using testing::FieldsAre;

// Data is put together here from the bare numbers of the format, not with the product's writer.
template <typename... Values>
std::string Bytes(Values... values) {
    // The argument types decide the layout: a plain 0 or 1.f gives four bytes, a uint16_t two, all
    // in the byte order of the machine. Writing 0 where 0.f is meant therefore changes nothing,
    // but a char or a double would.
    return (""s + ... + std::string(reinterpret_cast<const char*>(&values), sizeof values));
}

std::string Record(uint16_t tag, const std::string& data) {
    // A record is a tag of two bytes, a length of two bytes and the data, so Object's four bytes
    // of type make a record of eight. The length limits the data to 65535 bytes.
    return Bytes(tag, static_cast<uint16_t>(data.size())) + data;
}

std::string Object(int type) {
    return Record(1, Bytes(type));
}

std::string Stored(int id, int kind, const std::string& value) {
    // A parameter is four records: id, kind, value and an end mark. With a full value of 32 bytes
    // they take 8 + 8 + 36 + 5 = 57 bytes; a test may pass a shorter value.
    return Record(50, Bytes(id)) + Record(51, Bytes(kind)) + Record(52, value) + Record(2000, "\0"s);
}

// The data ends against a guard page.
PF_Err Read(FlareDocument& document, std::string_view data) {
    const standin::Block block(data.size());
    std::memcpy(block.Data(), data.data(), data.size());
    return document.Unflatten({reinterpret_cast<const uint8_t*>(block.Data()), block.Size()});
}

FlareDocument Loaded(const std::string& records) {
    FlareDocument document;
    EXPECT_EQ(Read(document, "NBP\3" + records), PF_Err_NONE);
    return document;
}

std::string Flattened(const FlareDocument& document) {
    const auto bytes = document.Flatten();
    return {bytes.begin(), bytes.end()};
}

std::string FlattenedDefault() {
    FlareDocument document;
    // The built-in flare follows an older schema. Reading it and writing it again gives data in
    // the current layout, which a later round trip can match exactly.
    document.Unflatten(DefaultFlareBlob);
    return Flattened(document);
}

TEST(Format, WritesTheKnownBytes) {
    FlareDocument document;
    const std::string empty = Flattened(document);
    // The head and the opening record take 4 + 5 bytes, the 26 global parameters 26 * 57 = 1482,
    // and a closing record 5, which makes 1496.
    EXPECT_EQ(empty.size(), 1496u);
    EXPECT_EQ(empty.substr(0, 9), "NBP\3\xB8\x0B\1\0\0"s);
    // Nine bytes of opening and one parameter are skipped, so this is the second parameter: id
    // 0x70, kind 0, the float 100 (bytes 00 00 C8 42) padded to 32 bytes, and the end mark 2000
    // (0x07D0).
    EXPECT_EQ(empty.substr(9 + 57, 57), "\x32\0\4\0\x70\0\0\0\x33\0\4\0\0\0\0\0\x34\0\x20\0\0\0\xC8\x42"s +
                                            std::string(28, '\0') + "\xD0\7\1\0\0"s);

    document.AddObject(Ring)->solo = true;
    const std::string ring = Flattened(document).substr(empty.size());
    // The name fills 64 bytes whatever its length, here 4 letters and 60 zeros. The hidden and
    // solo flags follow, and only solo is set.
    EXPECT_TRUE(ring.starts_with(Object(6) + Record(2, "Ring" + std::string(60, '\0')) + Record(3, "\0"s) +
                                 Record(4, "\1")));
    EXPECT_TRUE(ring.ends_with(Record(1000, "\0"s)));
}

TEST(Format, ARoundTripIsTheIdentity) {
    FlareDocument document, copy;
    // Not every number is a type: 3, 10 and 13 add nothing, so the document gets twelve objects.
    for (int type = 1; type <= 15; ++type) document.AddObject(LensObjectType{type});
    document.objects[0]->SetName("Sól 光");
    document.objects[1]->hidden = true;
    document.objects[2]->Value(Param::Offset).point = {-1e9f, 0.1f, 0};
    // The whole block of bytes has to survive, not just the part that this kind of parameter uses.
    document.Value(Param::BlendMode).bytes.fill(0xA5);
    ASSERT_EQ(copy.Unflatten(document.Flatten()), PF_Err_NONE);
    EXPECT_EQ(copy.Flatten(), document.Flatten());
}

TEST(Format, ForeignDataChangesNothing) {
    FlareDocument document;
    document.AddObject(Glow);
    // Too short for the head, or the wrong letters: these are errors.
    for (const char* data : {"", "NBP", "NBQ\3"})
        EXPECT_EQ(Read(document, data), PF_Err_INTERNAL_STRUCT_DAMAGED);
    // Another version number is no error but is skipped as a whole. The two objects are not added,
    // and the Glow stays.
    EXPECT_EQ(Read(document, "NBP\2" + Object(6) + Object(6)), PF_Err_NONE);
    EXPECT_EQ(document.objects.size(), 1u);
}

TEST(Format, StoredValuesAreFittedToTheSchema) {
    const FlareDocument document = Loaded(
        Object(1) + Record(2, std::string(70, 'n')) + Record(777, "unknown") + Stored(9999, 0, Bytes(1.f)) +
        Stored(2, 0, Bytes(5.f, 6.f, 0)) + Stored(1, 1, Bytes(2500.f, 6.f)) + Stored(0, 0, Bytes(NAN)) +
        Stored(5, 0, Bytes(-1e9f)) + Stored(107, 0, Bytes(INFINITY)) + Stored(85, 1, Bytes(1.f, NAN)) +
        Stored(106, 3, Bytes(0)) + Stored(91, 3, Bytes(2)) + Stored(4, 2, "\x10") + Object(3) +
        Record(3, "\1") + Stored(29, 0, Bytes(9.f)) + Record(1, "\6"));
    // The unknown type 3 opens no object, and the last type record has one byte where four are
    // needed. The records after type 3 must not fall back to the Glow before it, which the last
    // two checks show.
    ASSERT_EQ(document.objects.size(), 1u);
    const LensObject& glow = *document.objects[0];
    EXPECT_EQ(glow.name, std::string(63, 'n'));
    EXPECT_THAT(glow.Point(Param::Distance), FieldsAre(5, 6, 0)) << "a slider read into a point";
    EXPECT_EQ(glow.Slider(Param::Scale), 1000) << "a point read into a slider, and clamped";
    EXPECT_EQ(glow.Slider(Param::Brightness), 1000) << "NaN in a range";
    EXPECT_EQ(glow.Slider(Param::Rotation), -1e9f) << "unbounded";
    EXPECT_EQ(glow.Slider(Param::RotationOffset), 0) << "unbounded and not finite";
    // Only the second number was NaN, but the point is replaced as a whole, so the valid 1 is lost
    // too.
    EXPECT_THAT(glow.Point(Param::Stretch), FieldsAre(100, 100, 1)) << "not finite";
    EXPECT_TRUE(glow.Checked(Param::EnableTrigger)) << "another kind";
    EXPECT_EQ(glow.Choice(Param::ColorSource), 2) << "its former id";
    // The single stored byte replaces the first component, and the others keep their defaults.
    EXPECT_THAT(glow.Color(Param::Color), FieldsAre(0x10, 255, 255, 0, 0)) << "a short value";
    EXPECT_FALSE(glow.hidden) << "belongs to an object of an invalid type";
    EXPECT_EQ(glow.Slider(Param::Gamma), 1) << "likewise";
}

TEST(Format, TexturesAreFoundByName) {
    // A position in the returned list is the texture's index. Objects and the document's globals
    // search different lists, so Dust and Smudge check which list was asked.
    SetTextureNameSource([](TextureList list) -> std::vector<std::string_view> {
        if (list == TextureList::Glass) return {"None", "Smudge", "Dust"};
        return {"Star",
                "",
                "Dust",
                "Old (U)",
                "abcdefghijklmnopqrstuvwxyz0123",
                "abcdefghijklmnopqrstuvwxyz光 two",
                "ABCDEFGHIJKLMNOPQRSTUVWXY-0 long",
                "ABCDEFGHIJKLMNOPQRSTUVWXY-0"};
    });
    // Each case gives the stored name, the index found and the name kept. Case is ignored, and a "
    // (U)" ending is dropped only if the full name is not found. Part of a name does not match,
    // nor does an empty name match the empty entry 1. A kept name has at most 27 bytes and is
    // never cut inside a character: 光 would take bytes 27 to 29, so 26 remain. Where two entries
    // share those 27 bytes, the exact one wins, 7 over 6.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"dUST", 2, "dUST"},
        {"DUST (U)", 2, "DUST"},
        {"Old (U)", 3, "Old (U)"},
        {"Du", 0, "Du"},
        {"", 0, ""},
        {"abcdefghijklmnopqrstuvwxyz0123", 4, "abcdefghijklmnopqrstuvwxyz0"},
        {"abcdefghijklmnopqrstuvwxyz光 two", 5, "abcdefghijklmnopqrstuvwxyz"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY-0", 7, "ABCDEFGHIJKLMNOPQRSTUVWXY-0"}};
    for (const auto& [name, index, keptName] : cases) {
        FlareDocument document;
        // No list has an index 99, so a right index after the round trip can only come from the
        // name.
        document.AddObject(Iris)->Value(Param::TextureImage).texture.Set(99, name);
        document.Value(Param::TextureImage).texture.Set(99, "Smudge");
        document.Unflatten(document.Flatten());
        EXPECT_EQ(document.objects[0]->TextureIndex(), index) << name;
        EXPECT_EQ(document.objects[0]->Value(Param::TextureImage).texture.name, keptName);
        EXPECT_EQ(document.TextureIndex(), 1);
    }
    // The name fills all 28 bytes and leaves no room for a terminator. Its first 27 still lead to
    // entry 4.
    const FlareDocument unterminated =
        Loaded(Object(15) + Stored(19, 5, Bytes(0) + "abcdefghijklmnopqrstuvwxyz01"));
    EXPECT_EQ(unterminated.objects[0]->TextureIndex(), 4);
}

// What the objects of a document take in memory.
size_t BuiltBytes(const FlareDocument& document) {
    // Capacity is counted, not size, since reserved memory costs as much as used memory.
    size_t bytes = 0;
    for (const auto& object : document.objects)
        bytes += sizeof(LensObject) + object->parameters.capacity() * sizeof(FlareParameter);
    return bytes;
}

TEST(Format, DataBuildsNoMoreThanAFewTimesWhatItHolds) {
    // Each names an object of the largest type and carries as little of it as it can.
    const std::string bareObjects[] = {Object(11), Object(11) + Record(1000, "\0"s),
                                       Object(11) + Record(3000, "\0"s) + Record(4000, "\0"s),
                                       Object(11) + Record(2, "x") + Stored(0, 0, Bytes(50.f))};
    for (const std::string& object : bareObjects) {
        for (const int count : {1, 10, 100, 1000, 20000}) {
            std::string data;
            for (int i = 0; i < count; ++i) data += object;
            FlareDocument document;
            document.AddObject(Ring)->SetName("kept");
            document.Value(Param::Scale).slider = 50;
            if (Read(document, "NBP\3" + data) == PF_Err_NONE) {
                // Twenty thousand bare objects of 8 bytes may build 10 * 160000 + 262144 = 1862144
                // bytes, about 93 for each, far less than an object with all its parameters. Such
                // data has to be refused or built sparingly; either will do, but a refusal must
                // leave the document as it was.
                EXPECT_LE(BuiltBytes(document), 10 * data.size() + 256 * 1024) << count;
                continue;
            }
            ASSERT_EQ(document.objects.size(), 1u) << "refused, and untouched";
            EXPECT_STREQ(document.objects[0]->name, "kept");
            EXPECT_EQ(document.Slider(Param::Scale), 50);
        }
    }
    // The fixed allowance of 256 KiB is what lets small files with bare objects through.
    EXPECT_EQ(Loaded(Object(1) + Object(1) + Object(1)).objects.size(), 3u) << "a file put together by hand";
}

TEST(Format, EveryFlareThatTheWriterWritesIsReadWhole) {
    // The counterpart of the limit above: data from the writer carries all its parameters, so even
    // 400 objects must not be refused.
    constexpr LensObjectType kTypes[] = {Glow,  Streak,  MultiIris, Shimmer, Ring,     Hoop,
                                         Glint, Sparkle, SpikeBall, Caustic, LensOrbs, Iris};
    FlareDocument large, copy;
    for (int i = 0; i < 400; ++i) large.AddObject(kTypes[i % std::size(kTypes)])->SetName(std::to_string(i));
    ASSERT_EQ(copy.Unflatten(large.Flatten()), PF_Err_NONE);
    EXPECT_EQ(copy.objects.size(), 400u);
    EXPECT_EQ(copy.Flatten(), large.Flatten());

    ASSERT_EQ(copy.Unflatten(DefaultFlareBlob), PF_Err_NONE) << "of an older schema";
    // Only the count is compared, as writing this flare again gives the current schema and not the
    // same bytes.
    EXPECT_EQ(copy.objects.size(), 9u);
}

TEST(Format, EveryTruncationKeepsWhatCameBefore) {
    const std::string whole = FlattenedDefault();
    const standin::Block block(whole.size());
    FlareDocument document;
    size_t objects = 0;
    // Below four bytes there is no complete head, and the data would be refused.
    for (size_t size = 4; size <= whole.size(); ++size) {
        // The start moves while the end stays at the end of the block, so each length is checked
        // against the guard page without a new block.
        const std::span data(reinterpret_cast<uint8_t*>(block.Data()) + whole.size() - size, size);
        std::memcpy(data.data(), whole.data(), size);
        ASSERT_EQ(document.Unflatten(data), PF_Err_NONE) << size;
        // The same document is filled again each time. A longer piece may add objects but never
        // lose one that a shorter piece already gave.
        ASSERT_GE(document.objects.size(), objects) << size;
        objects = document.objects.size();
    }
    EXPECT_EQ(Flattened(document), whole);
}

TEST(Format, CorruptDataGivesAUsableFlareOrIsRefused) {
    const std::string whole = FlattenedDefault();
    // The fixed seed gives the same damage in every run.
    std::mt19937 random(1);
    for (int round = 0; round < 4000; ++round) {
        std::string data = whole;
        // Between 1 and 40 bytes are hit. Odd rounds write random bytes; even rounds write 0xFF,
        // which makes lengths of 65535 and floats that are NaN.
        for (int left = 1 + random() % 40; left > 0; --left)
            data[random() % data.size()] = static_cast<char>(round % 2 ? random() : 0xFF);
        FlareDocument document;
        if (Read(document, data) != PF_Err_NONE) continue;
        for (const auto& object : document.objects) {
            ASSERT_EQ(object->name[63], '\0');
            for (const FlareParameter& parameter : object->parameters) {
                const PointValue numbers = parameter.value.point;
                // NaN never equals itself, so this also fails for a slider that is not a number,
                // not just for one out of range.
                if (parameter.kind == ParamKind::Slider)
                    ASSERT_EQ(parameter.Clamp(numbers.x), numbers.x) << round;
                if (parameter.kind == ParamKind::Point)
                    ASSERT_TRUE(std::isfinite(numbers.x) && std::isfinite(numbers.y)) << round;
            }
        }
    }
}

}  // namespace
