// Lets one thread of a test wait for another. (std::future does not link with this toolchain.)
#pragma once

#include <chrono>

#include "framework/system/owners.h"

class Signal {
public:
    void Raise() const { SetEvent(event_.get()); }
    [[nodiscard]] bool Wait(std::chrono::milliseconds limit) const {
        return WaitForSingleObject(event_.get(), static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0;
    }

private:
    ScopedHandle event_{CreateEventW(nullptr, /*bManualReset=*/TRUE, /*bInitialState=*/FALSE, nullptr)};
};
