#include "uikit/events.h"

namespace krsdk::ui {

event_object::event_object() : life_(std::make_shared<char>()) {
    event_manager::instance();  // made before any event object, the manager outlives even a static one
}

event_object::~event_object() {
    event_manager::instance().unregister_object(*this);
}

bool event_object::raise(event_id id, payload data, payload extra) {
    return event_manager::instance().raise(*this, id, event_phase::after, event_aux::usual, data, extra);
}

bool event_object::raise_notice(event_id id, event_phase phase) {
    return event_manager::instance().raise(*this, id, phase, event_aux::notice, {}, {});
}

bool event_object::has_handler(event_id id) const {
    return event_manager::instance().has_handler(*this, id);
}

event_manager& event_manager::instance() {
    static event_manager manager;
    return manager;
}

handler_id event_manager::register_handler(event_object& sender, event_object& owner, event_id id,
                                           event_handler handler) {
    handler_list& list = handlers_[&sender][id];
    records_[next_id_] = {&sender, id, list.insert(list.end(), {next_id_, &owner, std::move(handler)})};
    owned_[&owner].push_back(next_id_);
    return next_id_++;
}

void event_manager::unregister_handler(handler_id handler) {
    const auto record = records_.extract(handler);
    if (!record) return;
    const auto& [sender, id, position] = record.mapped();
    auto& lists = handlers_[sender];
    // Destroyed last, since what a handler holds may itself be an event object.
    handler_list removed;
    removed.splice(removed.end(), lists[id], position);
    if (lists[id].empty()) lists.erase(id);
}

void event_manager::unregister_object(const event_object& object) {
    if (const auto owned = owned_.extract(&object))
        for (const handler_id handler : owned.mapped()) unregister_handler(handler);
    if (const auto lists = handlers_.extract(&object))
        for (const auto& [id, list] : lists.mapped())
            for (const registration& handler : list) records_.erase(handler.id);
}

bool event_manager::has_handler(const event_object& sender, event_id id) const {
    return find(sender, id) != nullptr;
}

bool event_manager::raise(event_object& sender, event_id id, event_phase phase, event_aux aux_code,
                          payload data, payload extra) {
    const handler_list* list = find(sender, id);
    if (!list) return false;
    const event_info event{&sender, id, phase, aux_code, data, extra};
    for (const registration& handler : std::vector(list->begin(), list->end()))
        if (handler.owner) handler.call(event);
    return true;
}

const event_manager::handler_list* event_manager::find(const event_object& sender, event_id id) const {
    const auto lists = handlers_.find(&sender);
    if (lists == handlers_.end()) return nullptr;
    const auto list = lists->second.find(id);
    return list == lists->second.end() ? nullptr : &list->second;
}

}  // namespace krsdk::ui
