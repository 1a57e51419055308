// The host layer's one lock. Whoever uses the renderer holds it: every render, and the open editor.
#pragma once

#include <mutex>

#include "framework/system/crash_guard.h"
#include "hostapi/loan.h"
#include "plugin/host_gl_context.h"

inline std::mutex gHostLock;

// Not recursive. A GL context can be current on one thread only, so the renderer's is let go of before
// the next thread gets its turn.
inline Loan HoldHostLock() {
    gHostLock.lock();
    return Loan([hostGl = HostGlContext()] {
        const std::lock_guard unlock(gHostLock, std::adopt_lock);
        RunGuarded([&] { hostGl.Restore(); });
    });
}
