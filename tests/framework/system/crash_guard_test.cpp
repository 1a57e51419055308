#include "framework/system/crash_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/system/owners.h"
#include "tests/support/sandbox.h"

namespace {

TEST(CrashGuard, CatchesFaultsAndExceptionsAndShowsThemToTheFilter) {
    DWORD code = 0;
    const auto remember = [&](EXCEPTION_POINTERS* crash) {
        code = crash->ExceptionRecord->ExceptionCode;
        return EXCEPTION_EXECUTE_HANDLER;
    };
    EXPECT_TRUE(RunGuarded([] {}, remember));
    EXPECT_FALSE(RunGuarded(RaiseAccessViolation, remember));
    EXPECT_EQ(code, EXCEPTION_ACCESS_VIOLATION);

    bool unwound = false;
    EXPECT_FALSE(RunGuarded([&] {
        const ScopeExit note([&] { unwound = true; });
        throw std::runtime_error("stray");
    }));
    EXPECT_TRUE(unwound);
}

TEST(CrashGuard, AFilterCanLeaveTheCrashToTheNextGuard) {
    for (const std::function<void()> crash : {RaiseAccessViolation, +[] { throw 1; }}) {
        EXPECT_FALSE(RunGuarded(
            [&] { RunGuarded(crash, [](EXCEPTION_POINTERS*) { return EXCEPTION_CONTINUE_SEARCH; }); }));
        EXPECT_TRUE(RunGuarded([&] { RunGuarded(crash); }));
    }
}

}  // namespace
