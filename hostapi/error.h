// Host error codes as exceptions, so that an error leaves a command without a test after every call.
#pragma once

#include "hostapi/types.h"

// An orderly failure, never a crash: catch it inside a crash guard, before the guard sees it.
struct HostError {
    PF_Err code;
};

inline void Check(PF_Err code) {
    if (code != PF_Err_NONE) throw HostError{code};
}

// Runs `work` and gives the code of the HostError that ended it, if one did.
template <typename Work>
PF_Err CatchHostError(Work&& work) {
    try {
        work();
        return PF_Err_NONE;
    } catch (const HostError& error) {
        return error.code;
    }
}

// Calls a host function that answers through its last argument, as in
// Ask<AEGP_CompH>(layers->AEGP_GetLayerParentComp, layer).
template <typename Answer, typename Function, typename... Arguments>
Answer Ask(Function function, Arguments... arguments) {
    Answer answer{};
    Check(function(arguments..., &answer));
    return answer;
}
