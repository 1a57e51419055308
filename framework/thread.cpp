#include "framework/thread.h"

#include <process.h>

#include <tuple>

#include "framework/system/owners.h"

bool KRThread::Start(std::unique_ptr<KRThread> thread) {
    const ScopedHandle handle(
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadProc, thread.get(), 0, nullptr)));
    if (!handle) return false;
    std::ignore = thread.release();  // the new thread's now, and perhaps deleted already
    return true;
}

unsigned KRThread::ThreadProc(void* thread) {
    const std::unique_ptr<KRThread> self(static_cast<KRThread*>(thread));
    RunGuarded([&] { self->Run(); }, crashFilter);
    return 0;
}
