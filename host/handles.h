// The memory-handle callbacks.
#pragma once

#include <cstddef>

#include "hostapi/types.h"

namespace standin {

PF_Handle NewHandle(uint64_t size);
void* LockHandle(PF_Handle handle);
void UnlockHandle(PF_Handle handle);
void DisposeHandle(PF_Handle handle);

struct HandleUsage {
    size_t handles = 0;
    size_t bytes = 0;
    // The highest that `bytes` has been; disposing of handles lowers `bytes` but not this.
    size_t peakBytes = 0;
};

HandleUsage CurrentHandleUsage();

}  // namespace standin
