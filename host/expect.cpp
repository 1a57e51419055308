/*
 * Turns a bad outcome into an exception, looking first for crash messages, then at the error code
 * and last at the ledger, so a crash is what gets reported.
 */
#include "host/expect.h"

#include <stdexcept>

#include "host/host.h"

namespace standin {

void Expect(PF_Err result, const std::string& activity, Due due) {
    const auto fail = [&](const std::string& how) {
        throw std::runtime_error("while " + activity + ", the plug-in " + how);
    };
    if (!TheHost().Messages().empty()) fail("crashed");
    if (result) fail("answered with error " + std::to_string(result));
    for (const std::string& fault : TheLedger().Faults(due)) fail("broke the host's rules (" + fault + ")");
}

}  // namespace standin
