// The registry of event handlers, through which everything in the toolkit reacts. It has no lock: it is
// for the thread that runs the toolkit's windows.
#pragma once

#include <concepts>
#include <functional>
#include <list>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "uikit/event_ids.h"

namespace krsdk::ui {

class event_object;

// A small integer, an enum or a pointer, as the event's id decides.
class payload {
public:
    payload() = default;
    template <typename T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    payload(T value) : bits_(static_cast<uint64_t>(value)) {}
    payload(const void* pointer) : bits_(reinterpret_cast<uint64_t>(pointer)) {}

    template <typename T>
    T as() const {
        if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<T>(bits_);
        else
            return static_cast<T>(bits_);
    }

    bool operator==(const payload&) const = default;

private:
    uint64_t bits_ = 0;
};

struct event_info {
    event_object* sender;
    event_id id;
    event_phase phase;
    event_aux aux_code;
    payload data;
    payload extra;
};

using event_handler = std::function<void(const event_info&)>;
using handler_id = int32_t;

class non_copyable_non_moveable {
protected:
    non_copyable_non_moveable() = default;
    non_copyable_non_moveable(const non_copyable_non_moveable&) = delete;
    non_copyable_non_moveable& operator=(const non_copyable_non_moveable&) = delete;
    ~non_copyable_non_moveable() = default;
};

// Sends events and owns handlers. The handlers that it owns, and those registered on it, end with it.
class event_object : private non_copyable_non_moveable {
public:
    event_object();
    virtual ~event_object();

    // Registers a handler that this object owns. It may take the event_info or nothing.
    template <typename Handler>
    handler_id listen(event_object& sender, event_id id, Handler handler);
    template <typename Handler>
    handler_id listen(event_id id, Handler handler) {
        return listen(*this, id, std::move(handler));
    }

    // Whether anybody listens. A handler may destroy this object, or any other.
    bool raise(event_id id, payload data = {}, payload extra = {});
    bool raise_notice(event_id id, event_phase phase = event_phase::after);
    bool has_handler(event_id id) const;

private:
    template <typename T>
    friend class watched;

    const std::shared_ptr<const void> life_;
};

// A pointer that turns null when its object is destroyed: what to hold across a raise.
template <typename T>
class watched {
public:
    watched() = default;
    watched(T* object) : object_(object) {
        if (object) life_ = static_cast<const event_object*>(object)->life_;
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

class event_manager : private non_copyable_non_moveable {
public:
    static event_manager& instance();

    // Ids count from 1 and are never used again.
    handler_id register_handler(event_object& sender, event_object& owner, event_id id,
                                event_handler handler);
    void unregister_handler(handler_id handler);
    // Drops the handlers that the object owns, and those registered on it.
    void unregister_object(const event_object& object);
    bool has_handler(const event_object& sender, event_id id) const;

    // Calls, in order, the handlers that are registered when it begins; false if there are none. One that
    // is unregistered meanwhile still runs, unless its owner is gone.
    bool raise(event_object& sender, event_id id, event_phase phase, event_aux aux_code, payload data,
               payload extra);

private:
    struct registration {
        handler_id id;
        watched<event_object> owner;
        event_handler call;
    };
    using handler_list = std::list<registration>;

    struct id_record {
        const event_object* sender;
        event_id id;
        handler_list::iterator position;
    };

    event_manager() = default;
    const handler_list* find(const event_object& sender, event_id id) const;

    std::unordered_map<const event_object*, std::unordered_map<event_id, handler_list>> handlers_;
    std::unordered_map<handler_id, id_record> records_;
    std::unordered_map<const event_object*, std::vector<handler_id>> owned_;
    handler_id next_id_ = 1;
};

template <typename Handler>
handler_id event_object::listen(event_object& sender, event_id id, Handler handler) {
    if constexpr (std::invocable<Handler>)
        return listen(sender, id, [call = std::move(handler)](const event_info&) mutable { call(); });
    else
        return event_manager::instance().register_handler(sender, *this, id, std::move(handler));
}

}  // namespace krsdk::ui
