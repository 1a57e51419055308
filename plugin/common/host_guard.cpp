#include "plugin/common/host_guard.h"

#include "hostapi/error.h"
#include "hostapi/loan.h"

std::optional<PF_Err> RunHostWork(const std::function<void()>& work, const CrashFilter& filter) {
    LoanWatch loans;
    PF_Err result = PF_Err_NONE;
    if (RunGuarded([&] { result = CatchHostError(work); }, filter)) return result;

    // Giving back may crash in its turn; each attempt gets at least one loan further.
    while (!RunGuarded([&] { loans.GiveBackAll(); })) continue;
    return std::nullopt;
}
