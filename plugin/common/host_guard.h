// The crash guard for work that calls the host.
#pragma once

#include <optional>

#include "framework/system/crash_guard.h"
#include "hostapi/types.h"

// Runs `work` and gives the code of the HostError that ended it, or 0. Gives nothing if it crashed; every
// Loan that it had made (locks, suites, whatever was checked out) has then been given back, and the
// windows on its stack are gone.
std::optional<PF_Err> RunHostWork(const std::function<void()>& work, const CrashFilter& filter = nullptr);
