// Every other test trusts the stand-in host to notice misuse, so that is tested here.
#include <gmock/gmock.h>

#include "framework/system/crash_guard.h"
#include "host/handles.h"
#include "host/ledger.h"
#include "host/picture.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(HostMemory, LocksAreDueAfterACommandAndHandlesAtSetdown) {
    const PF_Handle handle = NewHandle(10);
    LockHandle(handle);
    // A lock still open is a fault as soon as a command ends, while the handle itself may live on
    // until setdown.
    EXPECT_THAT(TheLedger().Faults(Due::AfterCommand), ElementsAre(HasSubstr("lock")));
    UnlockHandle(handle);
    EXPECT_THAT(TheLedger().Faults(Due::AfterCommand), ElementsAre());
    EXPECT_THAT(TheLedger().Faults(Due::AfterSetdown), ElementsAre("not given back: memory handle"));
    DisposeHandle(handle);
    // The second disposal takes the balance below nothing, which is reported in other words than a
    // leak.
    DisposeHandle(handle);
    EXPECT_THAT(TheLedger().Faults(Due::AfterSetdown), ElementsAre("given back but not held: memory handle"));
}

TEST(HostMemory, TheBytePastAHandleOrAPictureFaults) {
    const Picture picture(3, 2, 16, /*padding=*/5);
    // 4099 is three bytes past a 4096-byte page, so a guard placed at a rounded size would miss
    // the overrun. The picture's first row takes 3 + 5 pixels and its last only 3, at 8 bytes
    // each: 88 bytes, with no padding at the end.
    const std::pair<void*, size_t> blocks[] = {{LockHandle(NewHandle(4099)), 4099},
                                               {picture.World().data, (8 + 3) * 8}};
    for (const auto& [start, size] : blocks) {
        // Volatile keeps the compiler from dropping writes that nobody reads.
        volatile char* bytes = static_cast<char*>(start);
        EXPECT_TRUE(RunGuarded([&] { bytes[size - 1] = 0; }));
        EXPECT_FALSE(RunGuarded([&] { bytes[size] = 0; }));
    }
}

}  // namespace
}  // namespace standin
