#include "framework/timer.h"

#include <unordered_map>

#include "framework/object.h"
#include "framework/system/owners.h"
#include "framework/thread.h"

namespace {

// The running timers by id, since a tick brings nothing else to find one by.
class TimerRegistry {
public:
    uint32_t Add(KRTimer* timer) {
        const MutexGuard guard(mutex_.get());
        uint32_t id = 1;
        while (!timers_.try_emplace(id, timer).second) ++id;
        return id;
    }

    void Remove(uint32_t id) {
        const MutexGuard guard(mutex_.get());
        timers_.erase(id);
    }

    KRTimer* Find(uint32_t id) const {
        const MutexGuard guard(mutex_.get());
        const auto found = timers_.find(id);
        return found == timers_.end() ? nullptr : found->second;
    }

private:
    ScopedHandle mutex_{CreateMutexW(nullptr, /*bInitialOwner=*/FALSE, nullptr)};
    std::unordered_map<uint32_t, KRTimer*> timers_;
};

TimerRegistry gRegistry;

}  // namespace

KRTimer::KRTimer(KRObject* owner, uint32_t value) : owner_(owner), value_(value) {}

// Without a window, SetTimer and KillTimer would work on the timers of the host's thread.
HWND KRTimer::Window() const {
    return owner_ ? owner_->hwnd : nullptr;
}

void KRTimer::Start(uint32_t intervalMs, Mode mode) {
    if (IsRunning()) return;
    mode_ = mode;
    id_ = gRegistry.Add(this);
    if (Window()) SetTimer(Window(), id_, intervalMs, TimerProc);
}

void KRTimer::Stop() {
    if (!IsRunning()) return;
    gRegistry.Remove(id_);
    if (Window()) KillTimer(Window(), id_);
    id_ = 0;
}

void KRTimer::TimerProc(HWND window, UINT message, UINT_PTR id, DWORD /*time*/) {
    KRTimer* timer = message == WM_TIMER ? gRegistry.Find(static_cast<uint32_t>(id)) : nullptr;
    // A late tick may find its id taken by another window's timer.
    if (!timer || timer->Window() != window) return;
    if (timer->mode_ == Mode::SingleShot) timer->Stop();
    timer->owner_->OnTimer(timer->value_);
}
