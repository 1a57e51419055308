// The one real minidump. Wine's writer is slow, and safe only once and among stripped binaries.
#include <gmock/gmock.h>

#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "host/host.h"
#include "host/ledger.h"
#include "tests/support/sandbox.h"

namespace {

using namespace testing;

TEST(CrashDump, ACrashLeavesAMinidumpAndAMessageThatNamesIt) {
    standin::Host host(BuildPath("release/Nimbrel.aex"));
    // The first callback that asks the saboteur crashes inside the plugin's own call. The `return`
    // is never reached; it only gives the lambda its type.
    standin::TheLedger().SetSaboteur([](std::string_view) {
        RaiseAccessViolation();
        return false;
    });
    // The exception must be caught at the plugin's border and reach the host as an ordinary error.
    EXPECT_EQ(host.Start(), PF_Err_INTERNAL_STRUCT_DAMAGED);

    wchar_t temporary[MAX_PATH];
    GetTempPathW(std::size(temporary), temporary);
    const std::wstring folder = JoinPath(temporary, L"Korvane\\Error Logs");
    const std::vector<FolderEntry> dumps = ListFolder(folder);
    // Asserted, because the name of the only entry is read next.
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_THAT(dumps[0].name,
                MatchesRegex(R"(Nimbrel_v1\.3\.170-\d\d\d\d\d\d\d\d-\d\d\d\d\d\d-\d+-\d+\.dmp)"));
    const std::string path = WideToUtf8(folder) + "\\" + dumps[0].name;
    // Every minidump begins with these four letters.
    EXPECT_EQ(FileContent(path).substr(0, 4), "MDMP");
    EXPECT_THAT(host.Messages(), ElementsAre(AllOf(StartsWith("Nimbrel has"), EndsWith("):\n\n" + path))));
}

}  // namespace
