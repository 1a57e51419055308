#include "uikit/input_inside_panel.h"

#include <utility>

#include "framework/system/text.h"
#include "uikit/cursor.h"
#include "uikit/painter.h"
#include "uikit/window.h"

namespace krsdk::ui {

namespace {

constexpr font_keys input_font{"input_font_name", "input_font_size", "input_font_weight", "input_font_style"};
constexpr int32_t blink_timer = 1;
constexpr wchar_t mask_dot = 0x25CF;
constexpr int32_t placeholder_room = 1000;
constexpr point candidate_list_offset{36, 3};

}  // namespace

input_inside_panel::input_inside_panel(widget& box) : box_(box) {
    build_context_menu();
    listen(event_id::created, [this] { on_create(); });
}

input_inside_panel::~input_inside_panel() {
    // A widget that dies with the focus is not told that it loses it.
    if (!has_focus() || !allows_ime()) return;
    options_.read_only = true;  // an open composition has nowhere to go
    hosting_window()->native().disable_ime();
}

void input_inside_panel::on_create() {
    using enum event_id;
    visible_rect_ = bounds();
    fit_margin_ = 2 * bounds().height;
    listen(event_id::paint, [this] { this->paint(); });
    listen(timer, [this](const event_info& event) {
        if (event.data == blink_timer) on_blink();
    });
    listen(parent_size_changed,
           [this](const event_info& event) { follow_parent(*event.data.as<const extent*>()); });
    listen(char_input, [this](const event_info& event) { on_character(event.data.as<wchar_t>()); });
    listen(key_down, [this](const event_info& event) { on_key(event.data.as<int32_t>()); });
    listen(mouse_enter, [] { set_cursor(cursor_shape::i_beam); });
    listen(mouse_leave, [] { set_cursor(cursor_shape::arrow); });
    listen(mouse_down, [this](const event_info& event) { on_mouse_down(event.data.as<mouse_button>()); });
    listen(mouse_up, [this](const event_info& event) {
        if (event.data == mouse_button::left) release_mouse(*this);
    });
    listen(double_click, [this] {
        if (focused_) select_all();
    });
    listen(mouse_move, [this] { on_mouse_move(); });
    listen(focus_gained, [this] { on_focus_gained(); });
    listen(focus_lost, [this] { on_focus_lost(); });
    listen(ime_composition,
           [this](const event_info& event) { on_composition(event.data.as<composition_step>()); });
}

void input_inside_panel::set_options(input_options options) {
    const bool had_ime = focused_ && allows_ime();
    options_ = std::move(options);
    buffer_.mode = options_.mode;
    buffer_.maximum_length = options_.maximum_length;
    fit_to_text();
    if (had_ime && !allows_ime() && hosting_window()) hosting_window()->native().disable_ime();
}

void input_inside_panel::set_text(std::string_view text) {
    buffer_.reset(Utf8ToWide(text));
    composition_ = {.start = buffer_.caret()};
    fit_to_text();
}

std::string input_inside_panel::text_range(int32_t position, int32_t count) const {
    const std::wstring range = buffer_.text().substr(std::clamp(position, 0, buffer_.length()), count);
    if (!options_.masked) return WideToUtf8(range);
    const auto characters =
        std::ranges::count_if(range, [](wchar_t unit) { return !IS_LOW_SURROGATE(unit); });
    return WideToUtf8(std::wstring(characters, mask_dot));
}

std::string input_inside_panel::selected_text() const {
    const int32_t start = buffer_.selection_start();
    return WideToUtf8(buffer_.text().substr(start, buffer_.selection_end() - start));
}

void input_inside_panel::on_focus_gained() {
    start_timer(blink_timer);
    if (options_.select_on_focus) select_all();
    caret_shown_ = focused_ = true;
    repaint();
    if (area().reaches(cursor_position(this))) set_cursor(cursor_shape::i_beam);
    if (allows_ime()) {
        point corner = candidate_list_offset;
        for (const widget* level = this; level; level = level->parent())
            corner = {corner.x + level->bounds().x, corner.y + level->bounds().y};
        hosting_window()->native().enable_ime(rect_at(corner, bounds().size()));
    }
    box_.raise(event_id::focus_gained);
}

void input_inside_panel::on_focus_lost() {
    if (!std::exchange(focused_, false)) return;  // a handler below may move the focus once more
    const watched self(this);
    stop_timer(blink_timer);
    if (allows_ime()) hosting_window()->native().disable_ime();
    if (!self) return;
    caret_shown_ = false;
    repaint();
    if (options_.activate_on_blur && is_shown() && is_usable()) box_.raise_notice(event_id::activated);
    if (self) box_.raise(event_id::focus_lost);
}

void input_inside_panel::on_blink() {
    if (!focused_ || !is_shown() || !is_usable()) return;
    caret_shown_ = !caret_shown_;
    repaint();
}

void input_inside_panel::follow_parent(extent old_size) {
    if (old_size != extent{}) {
        const int32_t wider = parent()->bounds().width - old_size.width;
        const int32_t taller = parent()->bounds().height - old_size.height;
        visible_rect_.width += wider;
        visible_rect_.height += taller;
        lay_out_at({bounds().x, bounds().y, bounds().width + wider, bounds().height + taller});
    }
    fit_to_text();
}

void input_inside_panel::scroll_to_caret() {
    caret_x_ = width_up_to(buffer_.caret());
    rect next = bounds();
    next.x = std::max(std::min(next.x, visible_rect_.width - caret_x()), -caret_x_);
    if (next != bounds()) lay_out_at(next);
    repaint();
}

void input_inside_panel::fit_to_text() {
    if (!is_placed()) return;
    const int32_t text_width = width_up_to(buffer_.length());
    const int32_t wanted = text_width + fit_margin_;
    rect next = bounds();
    if (wanted > next.width)
        next.width = wanted;
    else if (wanted < visible_rect_.width)
        next.width = visible_rect_.width;
    // No further left than shows the end of the text; how far within that is up to the caret.
    next.x = std::max(next.x, std::min(visible_rect_.width - text_width - text_offset.x, visible_rect_.x));
    if (next != bounds()) lay_out_at(next);
    caret_shown_ = true;
    scroll_to_caret();
}

void input_inside_panel::use_font(renderer& canvas) const {
    set_font(canvas, box_.styles.read_font(input_font));
    set_text_alignment(canvas, horizontal_align::leading, vertical_align::centered);
}

extent input_inside_panel::measure_text(const std::string& text) const {
    if (text.empty() || !canvas()) return {};
    use_font(*canvas());
    return canvas()->measure_text(text);
}

std::vector<text_cluster> input_inside_panel::char_positions(const std::string& text) const {
    if (text.empty() || !canvas()) return {};
    use_font(*canvas());
    return canvas()->clusters_of(text);
}

void input_inside_panel::paint() {
    paint_marks(*canvas());
    paint_text(*canvas());
}

// The selection, the caret and the composition, which lie under the text.
void input_inside_panel::paint_marks(renderer& canvas) {
    const int32_t height = bounds().height;
    const color back = box_.style<color>("default_back_color");
    canvas.set_line({1 - back.red, 1 - back.green, 1 - back.blue, 1});
    const composition_look look = is_composing() ? composition_.look : composition_look::plain;

    if (focused_ && buffer_.has_selection()) {
        const int32_t anchor_x = width_up_to(buffer_.anchor());
        canvas.set_fill_color(box_.style<color>("input_selection_color"));
        fill_rect(canvas, {std::min(caret_x_, anchor_x) + text_offset.x - 1, 0,
                           std::abs(anchor_x - caret_x_) + 2, height});
    } else if (focused_ && caret_shown_ && look != composition_look::block) {
        draw_line(canvas, {caret_x(), 0}, {caret_x(), height});
    }

    rect composed = composition_.area;
    composed.x += text_offset.x;
    if (look == composition_look::underlined)
        draw_line(canvas, {composed.right(), composed.bottom()}, {composed.x, composed.bottom()});
    if (look == composition_look::block) {
        canvas.set_fill_color(caret_shown_ ? box_.style<color>("input_ime_cursor_color")
                                           : box_.style<color>("input_ime_block_color"));
        fill_rect(canvas, composed);
    }
}

void input_inside_panel::paint_text(renderer& canvas) {
    use_font(canvas);
    const color faint = box_.style<color>("input_font_default_text_color");
    if (buffer_.length() == 0 && (!focused_ || options_.placeholder_while_focused)) {
        canvas.set_text_color(faint);
        canvas.draw_text_clipped(rect_at(text_offset, {placeholder_room, bounds().height}), area(),
                                 options_.placeholder);
        return;
    }
    std::vector<text_run> runs;
    if (is_usable() && focused_ && buffer_.has_selection()) {
        const auto displayed = [this](int32_t position) {
            return static_cast<int32_t>(Utf8ToWide(text_range(0, position)).size());
        };
        runs.push_back({canvas.current_font, displayed(buffer_.selection_start()),
                        displayed(buffer_.selection_end()), box_.style<color>("input_font_color_selected")});
    }
    canvas.set_text_color(is_usable() ? box_.style<color>("input_font_color") : faint);
    canvas.draw_text(rect_at(text_offset, bounds().size()), text_range(0, -1), runs);
}

}  // namespace krsdk::ui
