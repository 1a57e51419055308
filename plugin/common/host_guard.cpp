#include "plugin/common/host_guard.h"

#include "framework/window.h"
#include "hostapi/error.h"
#include "hostapi/loan.h"

std::optional<PF_Err> RunHostWork(const std::function<void()>& work, const CrashFilter& filter) {
    LoanWatch loans;
    PF_Err result = PF_Err_NONE;
    const auto beforeUnwinding = [&](EXCEPTION_POINTERS* crash) {
        const int verdict = filter ? filter(crash) : EXCEPTION_EXECUTE_HANDLER;
        if (verdict == EXCEPTION_EXECUTE_HANDLER) RunGuarded([&] { KRWindow::AbandonThoseOnStack(&loans); });
        return verdict;
    };
    if (RunGuarded([&] { result = CatchHostError(work); }, beforeUnwinding)) return result;

    // Giving back may crash in its turn; each attempt gets at least one loan further.
    while (!RunGuarded([&] { loans.GiveBackAll(); })) continue;
    return std::nullopt;
}
