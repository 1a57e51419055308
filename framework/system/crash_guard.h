// The one guard against crashes: access violations, other processor faults and stray C++ exceptions.
#pragma once

#include <windows.h>

#include <functional>

// Sees a crash before the stack is unwound. Answers EXCEPTION_EXECUTE_HANDLER to end the guarded
// work, or EXCEPTION_CONTINUE_SEARCH to leave the crash to the next guard out.
using CrashFilter = std::function<int(EXCEPTION_POINTERS*)>;

// Runs `work`; false if it crashed. Without a filter every crash is handled, silently.
//
// A C++ exception runs the destructors inside `work`, but a processor fault runs none. Whatever must
// be given back after a crash is therefore owned by the caller, outside `work`.
bool RunGuarded(const std::function<void()>& work, const CrashFilter& filter = nullptr);
