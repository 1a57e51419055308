#include "uikit/widget.h"

#include <algorithm>

#include "uikit/cursor.h"
#include "uikit/window.h"

namespace krsdk::ui {

namespace {

void anchor_axis(std::optional<int32_t> before, std::optional<int32_t> after, int32_t room, int32_t& position,
                 int32_t& length) {
    if (before && after) length = room - *before - *after;
    if (before)
        position = *before;
    else if (after)
        position = room - *after - length;
}

}  // namespace

widget::~widget() {
    if (window_) window_->forget(*this);
    release_mouse(*this);
    if (parent_) parent_->remove_child(*this);
    for (widget* child : children_) child->parent_ = nullptr;
    children_.clear();
    raise(event_id::destroyed);
}

void widget::place(widget& parent, const rect& bounds) {
    window_ = parent.window_;
    parent_ = &parent;
    show(bounds);
    raise(event_id::created);
    parent.add_child(*this);
    repaint();
}

void widget::show(const rect& bounds) {
    rect_ = target_rect_ = bounds;
    set_enabled(true);
    set_visible(true);
    if (window_) window_->focus_order_.push_back(this);
    if (parent_) {
        update_parent_enabled(parent_->is_usable());
        update_parent_visible(parent_->is_shown());
    }
    placed_ = true;
}

window* widget::hosting_window() const {
    return window_.get();
}

renderer* widget::canvas() const {
    return window_ ? window_->canvas() : nullptr;
}

void widget::add_child(widget& child) {
    child.set_parent(this);
    child.update_parent_enabled(is_usable());
    child.update_parent_visible(is_shown());
    children_.push_back(&child);
    raise(event_id::child_added, &child);
}

void widget::remove_child(widget& child) {
    if (std::erase(children_, &child) > 0) detach(child);
}

void widget::remove_all_children() {
    const watched self(this);
    for_each_child([this](widget& child) { widget::remove_child(child); });
    while (self && !child_handlers_.empty()) unregister_handlers_of(child_handlers_.begin()->first);
}

void widget::detach(widget& child) {
    const watched self(this);
    child.parent_ = nullptr;
    child.update_parent_enabled(true);
    child.update_parent_visible(true);
    if (self) raise(event_id::child_removed, &child);
    if (self) unregister_handlers_of(&child);
}

void widget::unregister_handlers_of(const widget* child) {
    if (const auto entry = child_handlers_.extract(child))
        for (const handler_id handler : entry.mapped()) event_manager::instance().unregister_handler(handler);
}

void widget::set_parent(widget* parent) {
    parent_ = parent;
    if (!parent) return;
    raise(event_id::parent_set, parent);
    const extent size = parent->rect_.size();
    raise(event_id::parent_size_changed, &size);
}

void widget::for_each_child(const std::function<void(widget&)>& visit) {
    for (const auto& child : std::vector<watched<widget>>(children_.begin(), children_.end()))
        if (child && child->parent_ == this) visit(*child);
}

bool widget::has_focus() const {
    return window_ && window_->focus_widget() == this;
}

void widget::set_visible(bool value) {
    if (visible_ == value) return;
    const watched self(this);
    visible_ = value;
    if (!value) release_mouse(*this);
    for_each_child([shown = is_shown()](widget& child) { child.update_parent_visible(shown); });
    if (self) raise(value ? event_id::became_visible : event_id::became_hidden);
    if (self) repaint();
}

void widget::update_parent_visible(bool value) {
    const watched self(this);
    parent_visible_ = value;
    if (!value) release_mouse(*this);
    for_each_child([shown = value && visible_](widget& child) { child.update_parent_visible(shown); });
    if (self) raise(value ? event_id::ancestors_visible : event_id::ancestors_hidden);
}

void widget::set_enabled(bool value) {
    if (enabled_ == value) return;
    const watched self(this);
    enabled_ = value;
    update_parent_enabled(parent_enabled_);
    raise(value ? event_id::became_enabled : event_id::became_disabled);
    if (self) repaint();
}

void widget::update_parent_enabled(bool value) {
    parent_enabled_ = value;
    if (!is_usable()) release_mouse(*this);
    for (widget* child : children_) child->update_parent_enabled(is_usable());
}

window_mapping widget::mapping() const {
    const window_mapping above = parent_ ? parent_->mapping() : window_mapping{};
    return {above.x + rect_.x * above.scale, above.y + rect_.y * above.scale, above.scale * zoom};
}

rect widget::bounds_in_window() const {
    const auto [x, y, scale] = mapping();
    return {nearest(x), nearest(y), nearest(rect_.width * scale), nearest(rect_.height * scale)};
}

void widget::set_rect(const rect& bounds, bool also_target) {
    const rect old = rect_;
    if (also_target) target_rect_ = bounds;
    rect_ = {bounds.x, bounds.y, std::max(bounds.width, 0), std::max(bounds.height, 0)};
    if (!placed_) return;

    const watched self(this);
    if (rect_.size() != old.size()) announce_resize(old.size());
    if (self && rect_.position() != old.position()) announce_move(old.position());
    if (!self) return;
    if (rect_ != old && old.width > 0 && old.height > 0 && parent_) parent_->repaint();
    repaint();
}

void widget::announce_resize(extent old) {
    const watched self(this);
    raise(event_id::size_changed, &old);
    if (!self) return;
    for_each_child([&old, size = rect_.size()](widget& child) {
        const watched resized(&child);
        child.raise(event_id::parent_size_changed, &old);
        if (resized) child.apply_anchors(size);
    });
}

void widget::announce_move(point old) {
    const watched self(this);
    raise(event_id::position_changed, &old);
    if (self) for_each_child([&old](widget& child) { child.raise(event_id::parent_moved, &old); });
}

void widget::lay_out_at(const rect& bounds) {
    set_rect({bounds.x, bounds.y, std::max(bounds.width, minimum_size.width),
              std::max(bounds.height, minimum_size.height)},
             /*also_target=*/true);
}

void widget::animate_to(const rect& target) {
    target_rect_ = target;
    if (window_) window_->start_animation(*this);
}

void widget::apply_anchors(extent parent_size) {
    anchor_axis(anchors.left, anchors.right, parent_size.width, rect_.x, rect_.width);
    anchor_axis(anchors.top, anchors.bottom, parent_size.height, rect_.y, rect_.height);
    repaint();
}

void widget::invalidate(bool update_now) {
    if (!placed_ || !window_ || window_->invalidation_suppressed) return;
    const HWND handle = window_->native().handle();
    if (!handle) return;  // to the system, a null handle stands for every window on the screen
    if (rect_.width > 0 && rect_.height > 0) {
        // The system only keeps this rectangle for us, so it stays in logical units at any DPI.
        const auto [x, y, scale] = mapping();
        const RECT stale{nearest(x), nearest(y), nearest(x + rect_.width * scale),
                         nearest(y + rect_.height * scale)};
        InvalidateRect(handle, &stale, FALSE);
    }
    if (update_now) UpdateWindow(handle);
}

void widget::set_style_bytes(style_key key, style_bytes bytes) {
    const watched self(this);
    styles.overrides.set(key, std::move(bytes));
    if (style_listener) style_listener->raise(event_id::style_changed, &key);
    if (self && is_shown()) repaint();
}

void widget::start_timer(int32_t key) {
    if (window_) window_->native().start_timer(*this, key);
}

void widget::stop_timer(int32_t key) {
    if (window_) window_->native().stop_timer(*this, key);
}

}  // namespace krsdk::ui
