#include "framework/system/paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, SeparatorsAreNormalisedAndNetworkPathsKept) {
    for (auto [path, expected] :
         std::initializer_list<std::pair<std::string, std::string>>{{R"(C:\a\\b///c)", "C:/a/b/c"},
                                                                    {R"(\\server\\share)", "//server/share"},
                                                                    {"//x", "/x"},
                                                                    {"", ""}}) {
        NormalizePath(path);
        EXPECT_EQ(path, expected);
    }
    EXPECT_EQ(ToNativePath("C:/a//b"), R"(C:\a\b)");
    EXPECT_EQ(ToNativePath(nullptr), "");
    EXPECT_EQ(ToWidePath("C:/é//b"), LR"(C:\é\\b)");
}

TEST(Paths, JoinAndSplitAtOneSeparator) {
    EXPECT_EQ(JoinPath(LR"(C:\a)", L"b"), LR"(C:\a\b)");
    EXPECT_EQ(JoinPath(LR"(C:\a\)", LR"(\b)"), LR"(C:\a\b)");
    EXPECT_EQ(JoinPath(LR"(C:\a)", L""), LR"(C:\a)");
    EXPECT_EQ(JoinPath(L"", LR"(\b)"), L"b");
    EXPECT_EQ(ParentPath(LR"(C:\a\b\)"), LR"(C:\a)");
    EXPECT_EQ(ParentPath(LR"(C:\a)"), L"C:");
    EXPECT_EQ(ParentPath(L"C:"), L"");
}

TEST(Paths, AValidNameCannotChooseAnotherPathOrADevice) {
    for (const char* name : {"Sun", "Sól 光", "a.b", ".hidden", "Console", "COM", "COM10", "50% off"})
        EXPECT_TRUE(IsValidFileName(name)) << name;
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "C:a", "a:stream", "a*", "a?", "a\tb", "a.", "a ",
                             "nul", "Con.txt", "AUX .x", "lpt1", "COM²"})
        EXPECT_FALSE(IsValidFileName(name)) << name;
    EXPECT_FALSE(IsValidFileName(std::string(256, 'a')));
}

}  // namespace
