// Owners for what Windows hands out.
#pragma once

#include <windows.h>

#include <objbase.h>

#include <memory>
#include <type_traits>

template <auto Release>
struct ReleaseWith {
    template <typename Handle>
    void operator()(Handle handle) const {
        Release(handle);
    }
};

// Owns a handle that one function releases, as in Owned<HMENU, DestroyMenu>.
template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, ReleaseWith<Release>>;

using ScopedHandle = Owned<HANDLE, CloseHandle>;

// File calls report failure with INVALID_HANDLE_VALUE; owners know only null.
inline HANDLE NullIfInvalid(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// COM for the calling thread. A thread whose COM mode was already fixed otherwise is left alone.
class ComInitGuard {
public:
    ComInitGuard() : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ComInitGuard(const ComInitGuard&) = delete;
    ComInitGuard& operator=(const ComInitGuard&) = delete;
    ~ComInitGuard() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }

private:
    HRESULT result_;
};

// Runs an action on every way out of a scope.
template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};
