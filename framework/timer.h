// A window timer whose ticks arrive as its owner's OnTimer. Usually a member of the owner.
#pragma once

#include <windows.h>

#include <cstdint>

#include "framework/weak.h"

class KRObject;

// A tick's handler may stop, restart or delete the timer, and delete its owner.
class KRTimer {
public:
    enum class Mode { Repeating, SingleShot };

    // `value` is what OnTimer gets, to tell one object's timers apart.
    explicit KRTimer(KRObject* owner, uint32_t value = 0);
    KRTimer(const KRTimer&) = delete;
    KRTimer& operator=(const KRTimer&) = delete;
    ~KRTimer() { Stop(); }

    // Changes nothing about a running timer. A single shot has stopped by the time it ticks.
    void Start(uint32_t intervalMs, Mode mode = Mode::Repeating);
    void Stop();
    bool IsRunning() const { return id_ != 0; }
    // Unique in the process while the timer runs, and 0 while it does not.
    uint32_t Id() const { return id_; }

private:
    static void CALLBACK TimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);

    HWND Window() const;

    KRWeak<KRObject> owner_;
    uint32_t value_;
    Mode mode_ = Mode::Repeating;
    uint32_t id_ = 0;
};
