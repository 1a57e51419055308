// References that notice when their window object is deleted.
#pragma once

#include <memory>

// Any call that sends a window message (moving the focus, running a dialog, calling a handler) may
// delete any object, the caller included. Code that goes on afterwards asks one of these first:
//
//     const KRWeak self(this);
//     dialog.RunModal();
//     if (self) Repaint();
template <typename Object>
class KRWeak {
public:
    KRWeak() = default;
    KRWeak(Object* object) : object_(object) {
        if (object) life_ = object->life_;
    }

    // Null once the object is gone.
    Object* Get() const { return life_.expired() ? nullptr : object_; }
    Object* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Object* object_ = nullptr;
    std::weak_ptr<void> life_;
};
