#include "editor/preferences_format.h"

#include <gmock/gmock.h>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Ints(std::initializer_list<int32_t> values) {
    const auto* first = reinterpret_cast<const uint8_t*>(values.begin());
    return {first, first + 4 * values.size()};
}

Bytes FileOf(const std::vector<std::pair<int, Bytes>>& records) {
    Bytes file = {0x4B, 0xA2, 0x3D, 0xF8};
    for (const auto& [tag, data] : records) {
        for (const size_t word : {static_cast<size_t>(tag), data.size()})
            file.insert(file.end(), {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8)});
        file.insert(file.end(), data.begin(), data.end());
    }
    return file;
}

const Preferences kSample = {
    .window = {{-30, 40}, {1200, 800}, true},
    .panels = {{{{{1, 2}, true}, {{3, 4}, false}, {{5, 6}, true}, {{7, 8}, false}}}},
    .layout = {0xFF, 9},
    .showPreviewAnimation = true,
    .useHostColorPicker = true,
    .browserCategory = BrowserCategory::CustomObjects,
    .gpuDisabled = true,
    .presetsPath = "D:",
};

TEST(PreferencesFormat, WritesTheKnownBytesAndReadsThemBack) {
    Bytes layout = {0xFF, 9}, path = {'D', ':'};
    layout.resize(50);
    path.resize(512);
    const Bytes file = FileOf({{20, Ints({-30, 40})},
                               {21, Ints({1200, 800})},
                               {22, {1}},
                               {50, Ints({1, 2})},
                               {61, {1}},
                               {51, Ints({3, 4})},
                               {62, {0}},
                               {52, Ints({5, 6})},
                               {63, {1}},
                               {53, Ints({7, 8})},
                               {64, {0}},
                               {60, layout},
                               {100, Ints({1})},
                               {101, Ints({0})},
                               {102, Ints({1})},
                               {103, Ints({3})},
                               {200, Ints({0})},
                               {201, Ints({1})},
                               {300, path},
                               {0, {0}}});
    ASSERT_EQ(file.size(), 724u);
    EXPECT_EQ(kSample.Flatten(), file);

    Preferences read = {.defaultBlendScreen = true, .checkGpuErrors = true};
    ASSERT_TRUE(read.Unflatten(file));
    EXPECT_EQ(read.Flatten(), file);
}

TEST(PreferencesFormat, WhatIsImpossibleOrCutOffIsLeftOut) {
    Bytes cutPath = FileOf({{300, Bytes(512, 'x')}});
    cutPath.pop_back();
    for (const Bytes& file :
         {FileOf({{21, Ints({0, 700})}}), FileOf({{21, Ints({1200, 1 << 30})}}),
          FileOf({{52, Ints({-5, 5})}}), FileOf({{103, Ints({1})}}), FileOf({{103, Ints({7})}}),
          FileOf({{20, Ints({5})}}), FileOf({{0, {0}}, {201, Ints({0})}}), cutPath}) {
        Preferences read = kSample;
        EXPECT_TRUE(read.Unflatten(file));
        EXPECT_EQ(read.Flatten(), kSample.Flatten()) << testing::PrintToString(file);
    }
    EXPECT_FALSE(Preferences().Unflatten(Bytes{0x4B, 0xA2, 0x3D}));
    EXPECT_FALSE(Preferences().Unflatten(Bytes(724, 0)));
}

TEST(PreferencesFormat, UnknownRecordsAreSkippedAndNoEndMarkIsNeeded) {
    Preferences read;
    EXPECT_TRUE(read.Unflatten(FileOf({{77, Bytes(7, 0xFF)}, {300, Bytes(512, 'x')}, {201, Ints({5})}})));
    EXPECT_EQ(read.presetsPath, std::string(511, 'x'));
    EXPECT_TRUE(read.gpuDisabled);
}

TEST(PreferencesFormat, GeometrySurvivesAnyDpi) {
    EXPECT_EQ((WindowGeometry{.size = {1010, 730}}.Converted({}, {144, 144}).size), (KRSize{1515, 1095}));
    for (const int dpi : {96, 110, 120, 144, 168, 216}) {
        for (int length = 1010; length < 1030; ++length) {
            const WindowGeometry geometry = {{-length, length}, {length, length}};
            const WindowGeometry back = geometry.Converted({}, {dpi, dpi + 1}).Converted({dpi, dpi + 1}, {});
            ASSERT_TRUE(back.position == geometry.position && back.size == geometry.size)
                << length << " at " << dpi;
        }
    }
}

}  // namespace
