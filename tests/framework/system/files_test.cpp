#include "framework/system/files.h"

#include <gmock/gmock.h>

#include <ctime>

#include "framework/system/clock.h"
#include "framework/system/owners.h"
#include "framework/system/paths.h"
#include "tests/support/sandbox.h"

namespace {

std::wstring Wide(std::string_view relative) {
    return ToWidePath(TestPath(relative));
}

TEST(Files, FolderChainsAreMadeButNotBelowAFile) {
    EXPECT_TRUE(CreateDirectories(Wide("a/光/c")));
    EXPECT_TRUE(CreateDirectories(Wide("a/光/c/")));
    EXPECT_EQ(GetFileInfo(Wide("a/光/c")).kind, FileKind::Folder);

    PutFile(TestPath("a/file"), "x");
    EXPECT_TRUE(CreateDirectories(Wide("a/file")));
    EXPECT_FALSE(CreateDirectories(Wide("a/file/below/deeper")));
    EXPECT_FALSE(CreateDirectories(L""));
    EXPECT_FALSE(CreateDirectories(L"Q:\\no\\such\\drive"));
    EXPECT_THAT(ListFolder(Wide("a")),
                testing::UnorderedElementsAre(testing::FieldsAre("光", FileKind::Folder),
                                              testing::FieldsAre("file", FileKind::File)));
}

TEST(Files, InfoHasTheWholeSizeAndUnixTimes) {
    constexpr int64_t kFiveGiB = int64_t{5} << 30;
    {
        const ScopedHandle file(
            CreateFileW(Wide("big").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
        ASSERT_TRUE(SetFilePointerEx(file.get(), {.QuadPart = kFiveGiB}, nullptr, FILE_BEGIN) &&
                    SetEndOfFile(file.get()));
    }
    const FileInfo big = GetFileInfo(Wide("big"));
    EXPECT_EQ(big.size, uint64_t{kFiveGiB});
    EXPECT_EQ(big.kind, FileKind::File);
    EXPECT_NEAR(big.modified, std::time(nullptr), 60);
    EXPECT_NEAR(CurrentTimeMs() / 1000 - 11'644'473'600, std::time(nullptr), 60);
    EXPECT_FALSE(ReadWholeFile(Wide("big"), UINT32_MAX));
    EXPECT_THAT(GetFileInfo(Wide("none")),
                testing::FieldsAre(false, 0, 0, 0, FileKind::Missing, Wide("none")));
}

TEST(Files, TheDataRootIsTheRegistryValueThenTheVariableThenDocuments) {
    ASSERT_EQ(GetFileInfo(GetDocumentsPath()).kind, FileKind::Folder);
    EXPECT_EQ(FindDataRoot("NimbrelDataPath", ""), GetDocumentsPath());
    SetEnvironmentVariableW(L"FLARES", L"E:/flares");
    EXPECT_EQ(FindDataRoot("NimbrelDataPath", "FLARES"), L"E:/flares");
    SetDataRoot(L"D:/光\\");
    EXPECT_EQ(FindDataRoot("NimbrelDataPath", "FLARES"), L"D:/光\\");

    SetDataRoot(std::wstring(260, L'x'));
    SetEnvironmentVariableW(L"FLARES", std::wstring(500, L'x').c_str());
    EXPECT_EQ(FindDataRoot("NimbrelDataPath", "FLARES"), GetDocumentsPath());
}

}  // namespace
