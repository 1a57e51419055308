// Texts that a window shows when the cursor rests on a region of one of its widgets.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "uikit/widget.h"

namespace krsdk::ui {

class tooltip_window;

struct tooltip_region {
    rect area;  // in the widget's coordinates; all zero for the whole widget
    std::string title;
    std::string body;
};

class tooltip_service {
public:
    explicit tooltip_service(window& served);
    ~tooltip_service();

    // Where regions overlap, the one added first shows. The window must have been created.
    void add_tooltip(const widget& target, tooltip_region region);
    void remove_tooltips(const widget& target);

    // Ten times a second, while there are regions.
    void tooltip_tick();
    void hide();
    // Null before the first region is added.
    tooltip_window* popup() const { return popup_.get(); }

private:
    void follow_cursor(widget& hovered, const std::vector<tooltip_region>& regions);
    void show(widget& hovered, const tooltip_region& region);
    void restart();

    window& window_;
    std::unique_ptr<tooltip_window> popup_;
    std::unordered_map<const widget*, std::vector<tooltip_region>> regions_;
    watched<widget> last_hovered_;
    rect last_area_;
    float hover_time_ = 0;  // seconds
};

}  // namespace krsdk::ui
