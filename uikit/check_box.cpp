#include "uikit/check_box.h"

#include "uikit/painter.h"

namespace krsdk::ui {

namespace {

constexpr font_keys label_font{"checkbox_font_name", "checkbox_font_size", "checkbox_font_weight",
                               "checkbox_font_style"};

// The picture's frames come in pairs, unchecked then checked.
constexpr uint32_t hover_frames = 2;
constexpr uint32_t disabled_frames = 4;

}  // namespace

check_box::check_box() {
    focusable = true;
    set_name("check_box");
    listen(event_id::created, [this] { on_create(); });
}

void check_box::on_create() {
    using enum event_id;
    listen(event_id::paint, [this] { this->paint(); });
    listen(mouse_down, [] {});  // keeps the press from an ancestor that collects clicks
    listen(mouse_up, [this] { toggle(); });
    listen(mouse_enter, [this] { set_hover(true); });
    listen(mouse_leave, [this] { set_hover(false); });
    for (const event_id id : {focus_gained, focus_lost}) listen(id, [this] { repaint(); });
    listen(style_changed,
           [this](const event_info& event) { on_style_changed(*event.data.as<const style_key*>()); });
    layout(check_arrangement::picture_first_centered);
    set_enabled(false);
}

void check_box::on_style_changed(style_key key) {
    if (key == "checkbox_image") image_.release_bitmaps();
    layout(arrangement_);
}

void check_box::set_hover(bool hover) {
    hover_ = hover;
    repaint();
}

void check_box::set_text(std::string text) {
    text_ = std::move(text);
    layout(arrangement_);
}

void check_box::set_checked(bool value) {
    value_ = value;
    if (bound_flag_) *bound_flag_ = value;
    repaint();
}

void check_box::toggle() {
    const watched self(this);
    raise_notice(event_id::value_changed, event_phase::before);
    if (!self) return;
    set_checked(!value_);
    raise_notice(event_id::value_changed, event_phase::after);
}

void check_box::bind(bool* flag) {
    bound_flag_ = flag;
    set_enabled(true);
    if (flag) set_checked(*flag);
}

void check_box::layout(check_arrangement arrangement) {
    arrangement_ = arrangement;
    if (!canvas()) return;
    set_font(*canvas(), styles.read_font(label_font));
    set_text_alignment(*canvas(), horizontal_align::leading, vertical_align::top);
    const extent label = text_.empty() ? extent{} : canvas()->measure_text(text_);
    if (const auto record = style<style_image>("checkbox_image"); image_.load_once(record))
        frame_size_ = image_.frame_size(record.frames());

    image_rect_ = rect_at({image_rect_.x, (bounds().height - frame_size_.height) / 2}, frame_size_);
    text_rect_ = rect_at({text_rect_.x, (bounds().height - label.height) / 2}, label);
    arrange(label.width > 0 ? style<int32_t>("checkbox_text_gap") : 0);
    repaint();
}

void check_box::arrange(int32_t gap) {
    const int32_t spare = bounds().width - image_rect_.width - gap - text_rect_.width;
    const auto line_up = [gap](rect& first, rect& second, int32_t before, int32_t between) {
        first.x = before;
        second.x = first.right() + gap + between;
    };
    using enum check_arrangement;
    switch (arrangement_) {
    case picture_first_left: return line_up(image_rect_, text_rect_, 0, 0);
    case picture_first_right: return line_up(image_rect_, text_rect_, spare, 0);
    case picture_first_centered: return line_up(image_rect_, text_rect_, spare / 2, 0);
    case picture_first_spread: return line_up(image_rect_, text_rect_, 0, spare);
    case text_first_left: return line_up(text_rect_, image_rect_, 0, 0);
    case text_first_right: return line_up(text_rect_, image_rect_, spare, 0);
    case text_first_centered: return line_up(text_rect_, image_rect_, spare / 2, 0);
    case text_first_spread: return line_up(text_rect_, image_rect_, 0, spare);
    }
}

int32_t check_box::frame() const {
    const uint32_t frames = style<style_image>("checkbox_image").frames();
    const auto has_pair = [frames](uint32_t first) { return first + 1 < frames; };
    uint32_t pair = 0;
    if (hover_ && has_pair(hover_frames)) pair = hover_frames;
    if (!is_usable() && has_pair(disabled_frames)) pair = disabled_frames;
    return value_ && has_pair(pair) ? pair + 1 : pair;
}

void check_box::paint() {
    renderer& canvas = *this->canvas();
    if (bound_flag_) value_ = *bound_flag_;
    canvas.set_fill_color(style<color>("checkbox_back_color"));
    fill_rect(canvas, area());
    draw_image(canvas, image_rect_, image_, rect_at({0, frame() * frame_size_.height}, frame_size_));
    if (has_focus() && !hover_) {
        canvas.set_line(style<color>("checkbox_border_color_focus"), line_style::dotted);
        stroke_rect(canvas, image_rect_);
    }
    canvas.set_text_color(style<color>("checkbox_font_color").with_alpha(is_usable() ? 1 : 0.5f));
    set_font(canvas, styles.read_font(label_font));
    set_text_alignment(canvas, horizontal_align::leading, vertical_align::centered);
    if (!text_.empty()) canvas.draw_text(text_rect_, text_);
}

}  // namespace krsdk::ui
