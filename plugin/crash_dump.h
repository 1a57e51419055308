// After a crash: a minidump for the support team, and a message that tells the user where it is.
#pragma once

#include <windows.h>

// Returns once the user has closed the message, always with EXCEPTION_EXECUTE_HANDLER. `crash` may be null.
int WriteCrashDump(EXCEPTION_POINTERS* crash);

inline int EntryPointCrashFilter(EXCEPTION_POINTERS* crash) {
    return WriteCrashDump(crash);
}

inline int ThreadCrashFilter(EXCEPTION_POINTERS* crash) {
    return WriteCrashDump(crash);
}
