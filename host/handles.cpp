/*
 * Gives out memory handles and keeps count of them. The ledger knows which handles and locks are
 * on loan, while a map under a mutex owns the memory and the usage figures change along with it. A
 * handle must be created, locked, unlocked and disposed of in that order, and departures are noted
 * as complaints.
 */
#include "host/handles.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "host/block.h"
#include "host/ledger.h"

namespace standin {
namespace {

constexpr char kHandle[] = "memory handle";
constexpr char kLock[] = "lock on a memory handle";

struct Allocation {
    Block block;
    // Must be declared after `block`, from which it is initialised.
    void* address = block.Data();  // a handle points here
};

std::mutex gMutex;
std::map<PF_Handle, std::unique_ptr<Allocation>> gAllocations;
HandleUsage gUsage;

}  // namespace

PF_Handle NewHandle(uint64_t size) {
    if (TheLedger().Fails("host_new_handle")) return nullptr;
    auto allocation = std::make_unique<Allocation>(Block(size));
    if (!allocation->block) return nullptr;
    // Points into the allocation on the heap, so it stays valid when the owning pointer moves into
    // the map.
    const PF_Handle handle = &allocation->address;
    TheLedger().Lend(kHandle, handle, Due::AfterSetdown);

    const std::lock_guard lock(gMutex);
    gAllocations[handle] = std::move(allocation);
    ++gUsage.handles;
    gUsage.bytes += size;
    gUsage.peakBytes = std::max(gUsage.peakBytes, gUsage.bytes);
    return handle;
}

void* LockHandle(PF_Handle handle) {
    if (TheLedger().Fails("host_lock_handle")) return nullptr;
    if (!TheLedger().IsLent(kHandle, handle)) {
        TheLedger().Complain("locked a handle that does not exist");
        return nullptr;
    }
    TheLedger().Lend(kLock, handle);
    return *handle;
}

void UnlockHandle(PF_Handle handle) {
    TheLedger().TakeBack(kLock, handle);
}

void DisposeHandle(PF_Handle handle) {
    if (TheLedger().IsLent(kLock, handle)) TheLedger().Complain("disposed of a handle that is locked");
    // A handle not on loan stops here, so the extraction below always finds its entry.
    if (!TheLedger().TakeBack(kHandle, handle)) return;

    const std::lock_guard lock(gMutex);
    --gUsage.handles;
    gUsage.bytes -= gAllocations.extract(handle).mapped()->block.Size();
}

HandleUsage CurrentHandleUsage() {
    const std::lock_guard lock(gMutex);
    return gUsage;
}

}  // namespace standin
