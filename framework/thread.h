// Worker threads, and the guard for the Win32 mutexes that they share with the user interface.
#pragma once

#include <windows.h>

#include <memory>
#include <utility>

#include "framework/system/crash_guard.h"

class KRThread {
public:
    // Sees a crash inside Run, on the crashed thread. The plug-in installs it before any thread starts.
    static inline CrashFilter crashFilter;

    // The new thread owns the object, and deletes it when Run has returned or crashed; nobody joins it.
    // False if there is no new thread: the object is deleted, and Run was not called.
    [[nodiscard]] static bool Start(std::unique_ptr<KRThread> thread);

    virtual ~KRThread() = default;

private:
    virtual void Run() = 0;

    static unsigned __stdcall ThreadProc(void* thread);
};

// Waits for the mutex and holds it. One left behind by a thread that crashed is taken over.
class [[nodiscard]] MutexGuard {
public:
    explicit MutexGuard(HANDLE mutex) : mutex_(mutex) { WaitForSingleObject(mutex, INFINITE); }
    MutexGuard(const MutexGuard&) = delete;
    MutexGuard& operator=(const MutexGuard&) = delete;
    ~MutexGuard() { Release(); }

    void Release() {
        if (mutex_) ReleaseMutex(std::exchange(mutex_, nullptr));
    }

private:
    HANDLE mutex_;
};
