// The callback tables that come with every command.
#pragma once

#include "hostapi/effect.h"
#include "hostapi/suite.h"

namespace standin {

// An input record with the host's callbacks and suites, and nothing of any project.
PF_InData BareInData();

// One of the function tables that AcquireSuite hands out.
struct OfferedSuite {
    SuiteId id;
    const void* functions;

    template <typename Functions>
    OfferedSuite(const Functions& suite) : id(kSuiteId<Functions>), functions(&suite) {}
};

}  // namespace standin
