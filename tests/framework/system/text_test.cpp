#include "framework/system/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, ConvertsExactlyTheGivenCharactersBothWays) {
    const std::pair<std::string, std::wstring> cases[] = {
        {"", L""}, {"Glow", L"Glow"}, {"Sól 光 🌞", L"Sól 光 🌞"}, {{"a\0b", 3}, {L"a\0b", 3}}};
    for (const auto& [utf8, wide] : cases) {
        EXPECT_EQ(Utf8ToWide(utf8), wide);
        EXPECT_EQ(WideToUtf8(wide), utf8);
    }
    EXPECT_EQ(Utf8ToWide("a\xFFz"), L"a\uFFFDz");
}

TEST(Text, IgnoresTheCaseOfAsciiLettersOnly) {
    const char* name = "tex.png.PNG";
    EXPECT_EQ(FindTextNoCase(name, ".PNG"), name + 3);
    EXPECT_EQ(FindTextNoCase(name, ""), name);
    EXPECT_EQ(FindTextNoCase(name, ".PNGs"), nullptr);
    EXPECT_TRUE(EqualsNoCase("Ring é", "rING é"));
    EXPECT_FALSE(EqualsNoCase("é", "É"));
}

TEST(Text, FieldsAreCutBetweenCharactersAndFormattingIsNot) {
    char field[6] = "xxxxx";
    StoreText(field, "abc光");
    EXPECT_EQ(std::string_view(field, sizeof field), std::string_view("abc\0\0\0", 6));
    EXPECT_EQ(FormatText("%s %.1f", "x", 1e300).size(), 2 + 301 + 2u);
}

}  // namespace
