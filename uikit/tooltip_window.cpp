#include "uikit/tooltip_window.h"

#include "uikit/painter.h"

namespace krsdk::ui {

namespace {

constexpr font_keys title_font{"tooltip_title_font_name", "tooltip_title_font_size",
                               "tooltip_title_font_weight", "tooltip_title_font_style"};
constexpr font_keys body_font{"tooltip_font_name", "tooltip_font_size", "tooltip_font_weight",
                              "tooltip_font_style"};
constexpr point padding{8, 4};
constexpr int32_t gap_below_title = 2;

}  // namespace

tooltip_window::tooltip_window(window& served) {
    owner = &served;
    create("", {0, 0, 2 * padding.x, 2 * padding.y}, window_flags::popup | window_flags::topmost);
    listen(root(), event_id::paint, [this] { paint(); });
}

void tooltip_window::tooltip_show(point position, std::string title, std::string body, widget* source) {
    title_ = std::move(title);
    body_ = std::move(body);
    source_ = source;
    const int32_t gap = title_.empty() || body_.empty() ? 0 : gap_below_title;
    title_rect_ = rect_at(padding, measure(title_, title_font));
    body_rect_ = rect_at({padding.x, title_rect_.bottom() + gap}, measure(body_, body_font));

    const int32_t right = std::max(title_rect_.right(), body_rect_.right());
    native().set_size(rect_at(position, {right + padding.x, body_rect_.bottom() + padding.y}));
    root().repaint();
    native().show_without_activating();
}

extent tooltip_window::measure(const std::string& text, const font_keys& keys) const {
    set_font(*canvas(), styles().read_font(keys));
    return text.empty() ? extent{} : canvas()->measure_text(text);
}

void tooltip_window::paint() {
    renderer& canvas = *this->canvas();
    const rect area = root().area();
    canvas.set_fill_color(styles().read<color>("tooltip_back_color"));
    fill_rect(canvas, area);
    canvas.set_line(styles().read<color>("tooltip_border_color"));
    stroke_rect(canvas, area);
    canvas.set_line(styles().read<color>("tooltip_border_color_1"));
    stroke_rect(canvas, {1, 1, area.width - 2, area.height - 2});

    set_text_alignment(canvas, horizontal_align::leading, vertical_align::top);
    set_font(canvas, styles().read_font(title_font));
    canvas.set_text_color(styles().read<color>("tooltip_title_font_color"));
    canvas.draw_text(title_rect_, title_);
    set_font(canvas, styles().read_font(body_font));
    canvas.set_text_color(styles().read<color>("tooltip_font_color"));
    canvas.draw_text(body_rect_, body_);
}

}  // namespace krsdk::ui
