#include "uikit/tooltips.h"

#include "uikit/cursor.h"
#include "uikit/tooltip_window.h"

namespace krsdk::ui {

namespace {

constexpr UINT tick_ms = 100;
constexpr float tick_seconds = tick_ms / 1000.0f;
constexpr float earliest_seconds = 0.75f;
constexpr float latest_seconds = 6;
constexpr point offset_from_cursor{5, 20};  // pixels

}  // namespace

tooltip_service::tooltip_service(window& served) : window_(served) {}

tooltip_service::~tooltip_service() = default;

void tooltip_service::add_tooltip(const widget& target, tooltip_region region) {
    if (!popup_) popup_ = std::make_unique<tooltip_window>(window_);
    if (regions_.empty()) SetTimer(window_.native().handle(), tooltip_timer, tick_ms, nullptr);
    regions_[&target].push_back(std::move(region));
}

void tooltip_service::remove_tooltips(const widget& target) {
    if (regions_.erase(&target) == 0) return;
    if (last_hovered_.get() == &target) hide();  // there may be no further tick to do it
    if (regions_.empty()) KillTimer(window_.native().handle(), tooltip_timer);
}

void tooltip_service::tooltip_tick() {
    widget* hovered = window_.hover_widget();
    if (hovered != last_hovered_.get()) {
        last_hovered_ = hovered;
        restart();
    } else if (const auto found = regions_.find(hovered); found != regions_.end()) {
        follow_cursor(*hovered, found->second);
    }
    hover_time_ += tick_seconds;
}

void tooltip_service::follow_cursor(widget& hovered, const std::vector<tooltip_region>& regions) {
    const point cursor = cursor_position(&hovered);
    rect area;
    for (const tooltip_region& region : regions) {
        area = region.area == rect{} ? hovered.area() : region.area;
        if (!area.reaches(cursor)) continue;
        if (area != last_area_) break;
        const bool due = hover_time_ > earliest_seconds && hover_time_ < latest_seconds;
        if (due && !popup_->native().is_shown() && !window_.is_button_held()) show(hovered, region);
        return;
    }
    last_area_ = area;
    restart();
}

void tooltip_service::show(widget& hovered, const tooltip_region& region) {
    const point cursor = cursor_screen_pixels();
    popup_->tooltip_show({cursor.x + offset_from_cursor.x, cursor.y + offset_from_cursor.y}, region.title,
                         region.body, &hovered);
    native_window& shown = popup_->native();
    shown.move_to(kept_within(shown.outer_pixels(), to_rect(monitor_of(shown.handle()).rcWork), 0));
}

void tooltip_service::restart() {
    hover_time_ = 0;
    hide();
}

void tooltip_service::hide() {
    if (popup_ && popup_->native().is_shown()) popup_->hide();
}

}  // namespace krsdk::ui
