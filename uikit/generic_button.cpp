#include "uikit/generic_button.h"

#include <algorithm>

#include "uikit/cursor.h"
#include "uikit/painter.h"

namespace krsdk::ui {

namespace {

constexpr font_keys button_font{"button_font_name", "button_font_size", "button_font_weight",
                                "button_font_style"};
constexpr style_key sizing_keys[] = {
    "button_auto_size", "button_auto_size_min_max", "button_text_margins", "button_text_underlined",
    button_font.name,   button_font.size,           button_font.weight,    button_font.style};
constexpr int32_t widest_auto_size = 10'000;
constexpr color no_tint{1, 1, 1, 1};

}  // namespace

int32_t button_frame(const button_state& state, uint32_t frames) {
    constexpr uint32_t first_toggled = 4;
    const bool applies[] = {true, state.hover, state.disabled, state.pressed};
    uint32_t frame = 0;
    for (uint32_t look = 0; look < std::size(applies); ++look) {
        if (!applies[look]) continue;
        if (state.toggled && first_toggled + look < frames)
            frame = first_toggled + look;
        else if (look < frames)
            frame = look;
    }
    return frame;
}

rect unwrapped_layout(extent button, int_pair margins, horizontal_align alignment) {
    constexpr int32_t slack = 1000;
    const auto [x, y] = margins;
    const int32_t height = button.height - 2 * y;
    switch (alignment) {
    case horizontal_align::leading: return {x, y, button.width + slack, height};
    case horizontal_align::centered: return {-slack / 2, y, button.width + slack - 2 * x, height};
    case horizontal_align::trailing: return {-slack, y, button.width + slack - 2 * x, height};
    default: return {};
    }
}

generic_button::generic_button() {
    using enum event_id;
    focusable = true;
    listen(event_id::paint, [this] { this->paint(); });
    listen(mouse_enter, [this] { set_hover(true); });
    for (const event_id id : {mouse_leave, became_disabled}) listen(id, [this] { set_hover(false); });
    for (const event_id id : {focus_gained, focus_lost}) listen(id, [this] { repaint(); });
    listen(mouse_down, [this](const event_info& event) { on_mouse_down(event.data.as<mouse_button>()); });
    listen(mouse_up, [this](const event_info& event) { on_mouse_up(event.data.as<mouse_button>()); });
    listen(key_down, [this](const event_info& event) { on_key(event.data.as<int32_t>()); });
    listen(style_changed,
           [this](const event_info& event) { on_style_changed(*event.data.as<const style_key*>()); });
}

void generic_button::set_text(std::string text) {
    text_ = std::move(text);
    auto_size();
    repaint();
}

void generic_button::auto_size() {
    if (!style<bool>("button_auto_size") || !canvas()) return;
    use_font(*canvas());
    const int32_t margins = 2 * style<int_pair>("button_text_margins").first;
    const auto [least, most] = style<int_pair>("button_auto_size_min_max");
    const int32_t wanted = (text_.empty() ? 0 : canvas()->measure_text(text_).width) + margins;
    const int32_t width = std::max({least, margins, std::min(wanted, most != 0 ? most : widest_auto_size)});
    lay_out_at({bounds().x, bounds().y, width, bounds().height});
}

button_state generic_button::state() const {
    return {.hover = hover_,
            .disabled = !is_usable(),
            .pressed = capture_widget() == this && area().reaches(cursor_position(this)),
            .toggled = toggled};
}

void generic_button::on_mouse_down(mouse_button button) {
    if (button != mouse_button::left) return;
    capture_mouse(*this);
    invalidate(/*update_now=*/true);
}

void generic_button::on_mouse_up(mouse_button button) {
    if (button != mouse_button::left || capture_widget() != this) return;
    release_mouse(*this);
    if (!area().reaches(cursor_position(this))) return;
    if (toggle_mode) toggled = !toggled;
    if (style<bool>("button_reset_hover")) hover_ = false;
    repaint();
    raise(event_id::activated, toggled);
}

void generic_button::on_key(int32_t key) {
    if (key != VK_RETURN) return;
    if (toggle_mode) {
        toggled = !toggled;
        repaint();
    }
    raise(event_id::activated, toggled);
}

void generic_button::on_style_changed(style_key key) {
    if (key == "button_image" || key == "button_image_filter_multiply") image_.release_bitmaps();
    if (key == "button_back_image") back_image_.release_bitmaps();
    if (std::ranges::count(sizing_keys, key) > 0) auto_size();
    repaint();
}

void generic_button::set_hover(bool hover) {
    hover_ = hover;
    repaint();
}

color generic_button::state_color(style_key key) const {
    const color value = style<color>(key);
    return is_usable() ? value : value.with_alpha(value.alpha * 0.5f);
}

void generic_button::use_font(renderer& canvas) const {
    font face = styles.read_font(button_font);
    face.underline = style<bool>("button_text_underlined");
    set_font(canvas, std::move(face));
}

void generic_button::paint() {
    const button_state now = state();
    paint_background(*canvas(), now);
    paint_back_image();
    paint_image();
    paint_border(*canvas(), now);
    paint_text(*canvas(), now);
}

void generic_button::paint_background(renderer& canvas, const button_state& state) {
    canvas.set_fill_color(state.pressed   ? state_color("button_color_pressed")
                          : state.hover   ? state_color("button_color_hover")
                          : state.toggled ? state_color("button_color_toggle")
                                          : state_color("button_color_normal"));
    if (style<bool>("button_round_edges"))
        fill_rounded_rect(canvas, area(), corner_radius(style<float>("button_round_radius"), area()));
    else
        fill_rect(canvas, area());
}

// A band of three parts: square ends, and the square after the first stretched between them.
void generic_button::paint_back_image() {
    const auto record = style<style_image>("button_back_image");
    if (record.length == 0) return;
    back_image_.load_once(record);
    const auto [picture_width, side] = back_image_.frame_size(record.frames());
    const int32_t y = button_frame(state(), record.frames()) * side;
    const int32_t width = bounds().width;
    draw_image(*canvas(), {}, back_image_, {0, y, side, side});
    draw_image_region(*canvas(), {side, 0, width - 2 * side, side}, back_image_, {side, y, side, side});
    draw_image(*canvas(), {width - side, 0}, back_image_, {picture_width - side, y, side, side});
}

void generic_button::paint_image() {
    const auto record = style<style_image>("button_image");
    if (record.length == 0) return;
    if (image_.load_once(record)) {
        if (const color tint = style<color>("button_image_filter_multiply"); tint != no_tint)
            image_multiply(image_, tint, style<rect>("button_image_filter_multiply_area"));
        const extent frame = image_.frame_size(record.frames());
        image_rect_ =
            rect_at({(bounds().width - frame.width) / 2, (bounds().height - frame.height) / 2}, frame);
    }
    const int32_t y = button_frame(state(), record.frames()) * image_rect_.height;
    draw_image_region(*canvas(), style<bool>("button_image_strech") ? area() : image_rect_, image_,
                      rect_at({0, y}, image_rect_.size()), image_opacity);
}

void generic_button::paint_border(renderer& canvas, const button_state& state) {
    if (state.hover)
        canvas.set_line(state_color("button_border_color_hover"));
    else if (has_focus())
        canvas.set_line(state_color("button_border_color_focus"), line_style::dotted);
    else
        canvas.set_line(state_color("button_border_color_normal"));
    stroke_rect(canvas, area());
}

void generic_button::paint_text(renderer& canvas, const button_state& state) {
    canvas.set_text_color(state.pressed ? state_color("button_font_color_pressed")
                          : state.hover ? state_color("button_font_color_hover")
                                        : state_color("button_font_color"));
    const auto alignment = style<horizontal_align>("button_font_alignment");
    use_font(canvas);
    set_text_alignment(canvas, alignment, style<vertical_align>("button_font_vertical_alignment"));
    if (text_.empty()) return;

    const auto margins = style<int_pair>("button_text_margins");
    const auto [x, y] = margins;
    const rect inner{x, y, bounds().width - 2 * x, bounds().height - 2 * y};
    if (style<bool>("button_text_clip"))
        canvas.draw_text_clipped(unwrapped_layout(bounds().size(), margins, alignment), inner, text_);
    else
        canvas.draw_text(inner, text_);
}

}  // namespace krsdk::ui
