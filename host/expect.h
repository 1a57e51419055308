// For programs that stop at the first thing the plug-in does wrong.
#pragma once

#include <string>

#include "host/ledger.h"
#include "hostapi/types.h"

namespace standin {

// Throws for a crash, for an error code, and for anything that the ledger holds against the plug-in.
void Expect(PF_Err result, const std::string& activity, Due due = Due::AfterCommand);

}  // namespace standin
