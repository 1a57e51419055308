// Owners for the host's memory handles and for locks on them. They keep the host's callback table
// rather than the input record, which lives for one command only.
#pragma once

#include <cstddef>
#include <utility>

#include "hostapi/effect.h"
#include "hostapi/loan.h"

// A block of host memory, disposed of with its owner. False when the host had none to give.
class OwnedHandle {
public:
    OwnedHandle() = default;
    OwnedHandle(const PF_InData& in, uint64_t size)
        : utils_(in.utils), handle_(utils_->host_new_handle(size)) {}
    OwnedHandle(OwnedHandle&& other) noexcept : utils_(other.utils_), handle_(other.Release()) {}
    OwnedHandle& operator=(OwnedHandle other) noexcept {
        std::swap(utils_, other.utils_);
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~OwnedHandle() { Reset(); }

    explicit operator bool() const { return handle_ != nullptr; }
    PF_Handle Get() const { return handle_; }

    // Gives the handle away, usually to the host.
    PF_Handle Release() { return std::exchange(handle_, nullptr); }

    void Reset() {
        if (handle_) utils_->host_dispose_handle(Release());
    }

private:
    const PF_UtilCallbacks* utils_ = nullptr;
    PF_Handle handle_ = nullptr;
};

// A handle's memory seen as T, for as long as this lives. False for a null handle or a refused lock.
template <typename T>
class LockedHandle {
public:
    LockedHandle() = default;
    LockedHandle(const PF_InData& in, PF_Handle handle)
        : data_(handle ? static_cast<T*>(in.utils->host_lock_handle(handle)) : nullptr) {
        if (data_) lock_ = Loan([utils = in.utils, handle] { utils->host_unlock_handle(handle); });
    }
    LockedHandle(LockedHandle&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), lock_(std::move(other.lock_)) {}
    LockedHandle& operator=(LockedHandle other) noexcept {
        std::swap(data_, other.data_);
        std::swap(lock_, other.lock_);
        return *this;
    }

    explicit operator bool() const { return lock_.IsHeld(); }
    T* Get() const { return data_; }
    T* operator->() const { return data_; }
    T& operator*() const { return *data_; }
    T& operator[](size_t index) const { return data_[index]; }

    void Reset() { *this = {}; }

private:
    T* data_ = nullptr;
    Loan lock_;
};
