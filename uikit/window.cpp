#include "uikit/window.h"

#include <algorithm>
#include <cstdlib>

#include "uikit/cursor.h"

namespace krsdk::ui {

namespace {

constexpr UINT animation_tick_ms = 15;

// The rect after one tick, which leaves 30% of the way; nothing once that is within the snap distances.
std::optional<rect> next_animation_step(const widget& animated) {
    rect next = animated.target_rect();
    bool snaps = true;
    for (const auto part : {&rect::x, &rect::y, &rect::width, &rect::height}) {
        const auto remaining = static_cast<int32_t>(0.3 * (next.*part - animated.bounds().*part));
        next.*part -= remaining;
        snaps = snaps && std::abs(remaining) <= std::abs(animated.snap_distances.*part);
    }
    return snaps ? std::nullopt : std::optional(next);
}

}  // namespace

window::window() : native_(*this), ime_(*this), tooltips_(*this) {
    root_.set_name("BaseWidget");
    set_cursor(cursor_shape::arrow);
}

window::~window() {
    raise(event_id::destroyed);
    event_manager::instance().unregister_object(*this);
    native_.disconnect();
}

void window::create(std::string title, const rect& bounds, window_flags flags) {
    created_ = false;
    renderer_.reset();
    native_.create(owner ? &owner->native_ : nullptr, bounds, flags);
    native_.set_title(std::move(title));

    root_.window_ = this;
    root_.show(rect_at({}, bounds.size()));
    root_.raise(event_id::created);
    focus_ = &root_;

    renderer_ = std::make_unique<renderer>(native_.handle());
    renderer_->resize(native_.client_pixels(), native_.dpi());
    ime_.disable_ime();
    raise(event_id::created);
    created_ = true;
}

int32_t window::show_modal() {
    const watched self(this);
    modal_result_ = 0;
    raise(event_id::became_visible);
    if (self) native_.run_modal();
    if (self) raise(event_id::became_hidden);
    return self ? modal_result_ : 0;
}

void window::end_modal(int32_t result) {
    const watched self(this);
    modal_result_ = result;
    raise(event_id::became_hidden);
    if (self) native_.close(/*force=*/true);
}

void window::hide() {
    const watched self(this);
    const bool was_shown = native_.is_shown();
    native_.hide();
    if (self && was_shown) raise(event_id::became_hidden);
}

void window::forget(const widget& dying) {
    if (hover_ == &dying) button_held_ = false;
    for (widget** role : {&title_bar, &hover_, &focus_, &drag_target_})
        if (*role == &dying) *role = nullptr;
    tooltips_.remove_tooltips(dying);
    stop_animation(dying);
    std::erase(focus_order_, &dying);
    native_.stop_timers(dying);
}

void window::paint_widget(widget& painted, const rect& update) {
    if (!renderer_ || !painted.is_shown() || !painted.bounds_in_window().intersects(update)) return;
    const watched self(this);
    const watched target(&painted);
    renderer_->push_widget(painted, update);
    const ScopeExit pop([&] {
        if (self) renderer_->pop_widget();
    });
    painted.raise(event_id::paint);
    if (target)
        painted.for_each_child([&](widget& child) {
            if (self) paint_widget(child, update);
        });
    if (self && target) painted.raise(event_id::paint_done);
}

void window::start_animation(widget& animated) {
    if (animated_.empty()) SetTimer(native_.handle(), animation_timer, animation_tick_ms, nullptr);
    stop_animation(animated);
    animated_.push_back(&animated);
}

void window::stop_animation(const widget& animated) {
    std::erase(animated_, &animated);
}

void window::animation_tick() {
    const watched self(this);
    for (const auto& animated : std::vector<watched<widget>>(animated_.begin(), animated_.end())) {
        if (!animated || std::ranges::count(animated_, animated.get()) == 0) continue;
        const std::optional<rect> next = next_animation_step(*animated);
        if (!next) stop_animation(*animated);
        animated->set_rect(next.value_or(animated->target_rect()), /*also_target=*/false);
        if (!self) return;
    }
    if (animated_.empty()) KillTimer(native_.handle(), animation_timer);
}

}  // namespace krsdk::ui
