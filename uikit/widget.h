// The rectangle of which a window's content is built. A widget neither draws nor handles input by itself:
// handlers registered on it do.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "uikit/events.h"
#include "uikit/style.h"

namespace krsdk::ui {

class renderer;
class window;

// The margins that a widget keeps to its parent's edges when the parent is resized.
struct anchor_set {
    std::optional<int32_t> top, bottom, left, right;
};

// Takes a widget's own coordinates to those of its window: origin + scale x position.
struct window_mapping {
    float x = 0;
    float y = 0;
    float scale = 1;
};

class widget : public event_object {
public:
    static constexpr int32_t no_minimum = std::numeric_limits<int32_t>::min();

    widget() = default;
    ~widget() override;

    // The way into a window: shows the widget, raises `created` on it and adds it to the parent.
    void place(widget& parent, const rect& bounds);
    void show(const rect& bounds);
    bool is_placed() const { return placed_; }
    // Null before the widget is placed, and once the window is gone.
    window* hosting_window() const;

    // A widget does not own its children. They are painted in order, and hit in reverse.
    virtual void add_child(widget& child);
    virtual void remove_child(widget& child);
    virtual void remove_all_children();
    // Has the handler unregistered when the child is removed.
    void tie_to_child(widget& child, handler_id handler) { child_handlers_[&child].push_back(handler); }
    void set_parent(widget* parent);
    widget* parent() const { return parent_; }
    const std::vector<widget*>& children() const { return children_; }
    // Calls `visit` with each present child that earlier calls leave alive.
    void for_each_child(const std::function<void(widget&)>& visit);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // The effective state takes the ancestors' into account.
    virtual bool is_visible(bool effective) const { return visible_ && (!effective || parent_visible_); }
    bool is_enabled(bool effective) const { return enabled_ && (!effective || parent_enabled_); }
    bool is_shown() const { return is_visible(/*effective=*/true); }
    bool is_usable() const { return is_enabled(/*effective=*/true); }
    bool has_focus() const;
    void set_visible(bool value);
    void set_enabled(bool value);

    // Relative to the parent, before the parent's zoom.
    const rect& bounds() const { return rect_; }
    const rect& target_rect() const { return target_rect_; }
    // The widget in its own coordinates.
    rect area() const { return {0, 0, rect_.width, rect_.height}; }
    window_mapping mapping() const;
    // What the widget covers of its window's client area, with every zoom applied.
    rect bounds_in_window() const;
    void set_rect(const rect& bounds, bool also_target);
    // Sets both the rect and its target, no smaller than the minimum size.
    void lay_out_at(const rect& bounds);
    // Moves the rect to `target` over a few ticks of the window's animation timer.
    void animate_to(const rect& target);
    void apply_anchors(extent parent_size);

    virtual void invalidate(bool update_now);
    void repaint() { invalidate(/*update_now=*/false); }

    template <typename Shape>
    Shape style(style_key key) const {
        return styles.read<Shape>(key);
    }
    // Overrides a value, tells the style listener and repaints.
    void set_style(style_key key, const style_value& value) { set_style_bytes(key, to_bytes(value)); }
    void set_style_bytes(style_key key, style_bytes bytes);
    void set_back_color(color value) { set_style("default_back_color", value); }

    // Raises `timer` with the key twice a second.
    void start_timer(int32_t key);
    void stop_timer(int32_t key);

    style_data styles;
    watched<event_object> style_listener = this;
    bool focusable = false;        // by the Tab key
    bool collects_clicks = false;  // the presses that its descendants have no handler for
    extent minimum_size{no_minimum, no_minimum};
    rect snap_distances;  // an animation ends once each step that remains is within these
    anchor_set anchors;
    float zoom = 1;  // of the content and the children, not of the widget's own position

protected:
    // That of the hosting window; null when there is none.
    renderer* canvas() const;

private:
    friend class window;

    void update_parent_visible(bool value);
    void update_parent_enabled(bool value);
    void detach(widget& child);
    void unregister_handlers_of(const widget* child);
    void announce_resize(extent old);
    void announce_move(point old);

    std::unordered_map<const widget*, std::vector<handler_id>> child_handlers_;
    widget* parent_ = nullptr;
    watched<window> window_;
    std::vector<widget*> children_;
    std::string name_ = "Widget";
    bool placed_ = false;
    bool visible_ = false;
    bool parent_visible_ = true;
    bool enabled_ = true;
    bool parent_enabled_ = true;
    rect rect_;
    rect target_rect_;
};

}  // namespace krsdk::ui
