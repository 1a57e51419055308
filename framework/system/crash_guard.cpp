#include "framework/system/crash_guard.h"

namespace {

constexpr DWORD kStrayCppException = 0xE04E4252;  // an application-defined error: 0xE0, "NBR"

// A C++ exception that reaches __except hangs the process, so it is turned into a structured one
// here. Not inlined, because __try covers only faults in the functions it calls.
[[gnu::noinline]] void RunRaisingStructured(const std::function<void()>& work) {
    try {
        return work();
    } catch (...) {
        // Raised below, once the runtime has finished with the C++ exception.
    }
    RaiseException(kStrayCppException, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

int Decide(const CrashFilter& filter, void* crash) {
    return filter ? filter(static_cast<EXCEPTION_POINTERS*>(crash)) : EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

bool RunGuarded(const std::function<void()>& work, const CrashFilter& filter) {
    __try {
        RunRaisingStructured(work);
        return true;
    } __except (Decide(filter, GetExceptionInformation())) {
        return false;
    }
}
