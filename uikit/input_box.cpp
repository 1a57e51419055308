#include "uikit/input_box.h"

#include "framework/system/text.h"
#include "uikit/cursor.h"
#include "uikit/painter.h"
#include "uikit/window.h"

namespace krsdk::ui {

input_box::input_box() {
    using enum event_id;
    focusable = true;
    set_back_color({0.1f, 0.1f, 0.1f, 1});
    listen(created, [this] { on_create(); });
    // Ahead of any handler of the user's, which thus finds the bound text up to date.
    for (const event_id id : {value_changed, activated})
        listen(id, [this] {
            if (bound_text_) *bound_text_ = get_text();
        });
}

std::string input_box::get_text() const {
    return WideToUtf8(panel_.buffer().text());
}

void input_box::on_create() {
    using enum event_id;
    frame_.set_name(name() + "_margins");
    frame_.place(*this, frame_rect());
    panel_.set_name(name() + "_inside");
    panel_.place(frame_, panel_rect());

    listen(event_id::paint, [this] { this->paint(); });
    listen(size_changed, [this](const event_info& event) { on_resize(*event.data.as<const extent*>()); });
    listen(focus_gained, [this] { hosting_window()->set_focus(&panel_, focus_reason::program); });
    listen(style_changed,
           [this](const event_info& event) { on_style_changed(*event.data.as<const style_key*>()); });
    listen(became_hidden, [] { set_cursor(cursor_shape::arrow); });
    listen(mouse_enter, [this] { set_hover(true); });
    listen(mouse_leave, [this] { set_hover(false); });
}

rect input_box::frame_rect() const {
    const auto [x, y] = style<int_pair>("input_inside_margins");
    return {x, y, bounds().width - 2 * x + 1, bounds().height - 2 * y};
}

void input_box::on_resize(extent old_size) {
    rect next = frame_.bounds();
    next.width += bounds().width - old_size.width;
    next.height += bounds().height - old_size.height;
    frame_.lay_out_at(next);
}

void input_box::on_style_changed(style_key key) {
    if (key == "input_inside_margins") {
        frame_.lay_out_at(frame_rect());
        panel_.lay_out_at(panel_rect());
    } else {
        panel_.set_style_bytes(key, style_store::lookup(styles, key));
    }
    repaint();
    panel_.fit_to_text();
}

void input_box::set_hover(bool hover) {
    hover_ = hover;
    repaint();
}

void input_box::paint() {
    renderer& canvas = *this->canvas();
    canvas.set_fill_color(is_usable() ? style<color>("default_back_color")
                                      : style<color>("default_back_color_disabled"));
    canvas.set_line(hover_ ? style<color>("input_border_color_hover") : style<color>("input_border_color"));
    if (style<bool>("input_round_edges")) {
        const float radius = corner_radius(style<float>("input_round_radius"), area());
        fill_rounded_rect(canvas, area(), radius);
        stroke_rounded_rect(canvas, area(), radius);
    } else {
        fill_rect(canvas, area());
        stroke_rect(canvas, area());
    }
}

}  // namespace krsdk::ui
