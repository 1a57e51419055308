/*
 * Builds the popup in two passes: `show` stores the texts, creates the window at a provisional
 * height and gives the parts rough places, then `layout` measures the text and sets the real ones.
 * Style changes and the revealed check box run `layout` again. The text is kept twice: the message
 * is what gets measured, the displayed copy is what gets painted and what the timer lengthens.
 * Button clicks and the Enter and Esc keys end the modal run through `end_modal`.
 */
#include "uikit/message_popup.h"

#include <algorithm>

#include "uikit/painter.h"

namespace krsdk::ui {

namespace {

constexpr font_keys message_font{"message_popup_font_name", "message_popup_font_size",
                                 "message_popup_font_weight", "message_popup_font_style"};

// Where things are before the first layout.
constexpr int32_t first_height = 200;
// `layout_buttons` replaces these places, unless the alignment style is none of the three that it
// handles.
constexpr rect first_left_button{170, 150, 100, 30};
constexpr rect first_right_button{280, 150, 100, 30};

constexpr int32_t check_box_height = 20;
constexpr int32_t tallest_text = 1000;
constexpr int32_t dots_timer = 1;
constexpr size_t most_dots = 3;

}  // namespace

message_popup::message_popup(int32_t width) : width_(width) {
    using enum event_id;
    listen(root(), event_id::paint, [this] { this->paint(); });
    listen(root(), timer, [this] { on_timer(); });
    listen(root(), style_changed,
           [this](const event_info& event) { on_style_changed(*event.data.as<const style_key*>()); });
    // Both go through the virtual `on_button`, so a derived popup can change what a click does.
    for (generic_button* button : {&first_button_, &second_button_})
        listen(*button, activated, [this](const event_info& event) { on_button(event); });
    listen(key_down, [this](const event_info& event) { on_key(event.data.as<int32_t>()); });
}

void message_popup::show(window* owning, std::string title, std::string text, popup_kind kind,
                         window_flags flags) {
    // A null `owning` keeps the owner that was set before.
    if (owning) owner = owning;
    displayed_text_ = message_text_ = std::move(text);
    kind_ = kind;
    create(std::move(title), {0, 0, width_, first_height}, flags);

    // `layout` comes last, as it needs the created window's canvas and the parts in place. The
    // check box is held above the button row: with buttons 30 high, a vertical margin of 10 and a
    // spacing of 5, its bottom anchor is 45.
    place_check_box();
    place_buttons();
    check_box_.anchors.bottom = first_button_.bounds().height + margins().second + spacing();
    check_box_.apply_anchors(root().bounds().size());
    layout();
    if (kind == popup_kind::waiting) root().start_timer(dots_timer);
}

void message_popup::offer_do_not_show_again() {
    // The box adds to the height only while it is shown, so the window has to be measured anew.
    check_box_.set_visible(true);
    layout();
}

// A popup may be shown again, with its parts already in place.
void message_popup::place_part(widget& part, const rect& bounds) {
    style_store::copy_from(part.styles, root().styles);
    // Only the first `show` places the part. Later ones move it and make it visible again, since
    // it may have been hidden in between.
    if (!part.is_placed()) return part.place(root(), bounds);
    part.lay_out_at(bounds);
    part.set_visible(true);
}

void message_popup::place_check_box() {
    const int32_t margin = margins().first;
    place_part(check_box_, {margin, 0, root().bounds().width - 2 * margin, check_box_height});
    check_box_.set_text("Do not show this again");
    // Bound first and then cleared: an answer given in an earlier `show` must not carry over.
    check_box_.bind(&do_not_show_again_);
    check_box_.set_checked(false);
    check_box_.layout(check_arrangement::picture_first_centered);
    // `place_part` makes a box that is already placed visible, so hiding it has to come after.
    check_box_.set_visible(false);
}

void message_popup::place_buttons() {
    const auto offer = [this](generic_button& button, const rect& bounds, std::string caption) {
        place_part(button, bounds);
        button.set_text(std::move(caption));
    };
    const auto offer_both = [&](std::string first, std::string second) {
        offer(first_button_, first_left_button, std::move(first));
        offer(second_button_, first_right_button, std::move(second));
    };
    // Hidden first, since an earlier `show` may have left more buttons than this kind has.
    first_button_.set_visible(false);
    second_button_.set_visible(false);
    switch (kind_) {
    // With no buttons there is nothing to focus, so this skips `set_focus` too.
    case popup_kind::waiting: return;
    case popup_kind::ok_cancel: offer_both("OK", "CANCEL"); break;
    case popup_kind::yes_no: offer_both("YES", "NO"); break;
    case popup_kind::yes_cancel_no: offer_both("YES (CANCEL)", "NO"); break;
    case popup_kind::custom: offer_both(first_button_text, second_button_text); break;
    case popup_kind::ok:
    default: offer(first_button_, first_right_button, "OK");
    }
    set_focus(&first_button_, focus_reason::program);
}

// The text wraps at what the picture and the margins leave of `width_`. With a width of 400, a
// horizontal margin of 10 and a picture 48 wide, the indent is 58, the text may be 322 wide, and
// it starts at x 68. A text that measures wider than that widens the window.
void message_popup::layout() {
    if (!is_created()) return;
    const auto [margin_x, margin_y] = margins();
    image_.load_once(root().style<style_image>("message_popup_image"));
    const extent picture = image_.is_loaded() ? image_.frame_size() : extent{};
    const int32_t indent = image_.is_loaded() ? picture.width + margin_x : 0;
    const int32_t beside_text = indent + 2 * margin_x;

    // Measuring uses the font set on the canvas. `paint` sets the same one, or the lines would
    // break elsewhere than they were measured.
    use_font();
    // Measured without the running dots, so the window keeps its size while they come and go.
    const extent text = message_text_.empty()
                            ? extent{}
                            : canvas()->measure_text(message_text_, {width_ - beside_text, tallest_text});
    const int32_t check_height = check_box_.is_shown() ? check_box_.bounds().height : 0;
    // With a text 40 high, no picture or check box, a spacing of 5, a vertical margin of 10 and
    // buttons 30 high, the height is 40 + 2 * 15 + 30 = 100.
    const extent content{std::max(text.width + beside_text, width_),
                         std::max(picture.height, text.height) + check_height + 2 * (spacing() + margin_y) +
                             button_size.height};

    native().set_size(rect_at(root().bounds().position(), content));
    text_rect_ = {margin_x + indent, margin_y, content.width - beside_text, text.height};
    layout_buttons(content);
    // Centring reads the new size back from the window, so it follows `set_size`.
    native().center();
}

void message_popup::layout_buttons(extent content) {
    if (kind_ == popup_kind::waiting) return;
    const auto [margin_x, margin_y] = margins();
    // `place_buttons` leaves the second button hidden for the one-button kind, so its own flag
    // tells whether there are two.
    const bool both = second_button_.is_visible(/*effective=*/false);
    const int32_t step = button_size.width + spacing();
    // The width left beside the buttons and their gap. For content 400 wide, two buttons of 100,
    // and a spacing and margin of 10, it is 400 - 100 - 110 = 190. Centred, the first button is at
    // 95; trailing, it is at 180, and the second ends at 390.
    const int32_t spare = content.width - button_size.width - (both ? step : 0);
    point position{0, content.height - margin_y - button_size.height};
    switch (root().style<horizontal_align>("message_popup_button_align")) {
    case horizontal_align::leading: position.x = margin_x; break;
    case horizontal_align::centered: position.x = spare / 2; break;
    case horizontal_align::trailing: position.x = spare - margin_x; break;
    default: return;
    }
    first_button_.lay_out_at(rect_at(position, button_size));
    if (both) second_button_.lay_out_at(rect_at({position.x + step, position.y}, button_size));
}

void message_popup::use_font() {
    set_font(*canvas(), root().styles.read_font(message_font));
    set_text_alignment(*canvas(), root().style<horizontal_align>("message_popup_text_align"),
                       vertical_align::top);
}

void message_popup::paint() {
    renderer& canvas = *this->canvas();
    canvas.set_fill_color(root().style<color>("message_popup_back_color"));
    fill_rect(canvas, root().area());
    const auto [x, y] = margins();
    draw_image(canvas, {x, y}, image_, rect_at({}, image_.frame_size()));
    canvas.set_text_color(root().style<color>("message_popup_font_color"));
    use_font();
    if (!displayed_text_.empty()) canvas.draw_text(text_rect_, displayed_text_);
}

void message_popup::on_button(const event_info& event) {
    if (event.sender == &first_button_)
        end_modal(1);
    else if (event.sender == &second_button_)
        end_modal(0);
}

// The focused button has had the key by now, and this result replaces the one that it gave.
void message_popup::on_key(int32_t key) {
    // In the `ok` kind Enter gives 0 while a click gives 1, so its result does not tell how it was
    // confirmed. A waiting popup is closed by these keys too.
    if (key == VK_RETURN) end_modal(kind_ == popup_kind::ok ? 0 : 1);
    if (key == VK_ESCAPE) end_modal(0);
}

void message_popup::on_timer() {
    if (kind_ != popup_kind::waiting) return;
    // From "Wait", the ticks show one, two and three dots. At 7 characters the size reaches 4 + 3,
    // so the text starts over and gets one dot again. The bare text is seen only before the first
    // tick.
    if (displayed_text_.size() >= message_text_.size() + most_dots) displayed_text_ = message_text_;
    displayed_text_ += '.';
    root().repaint();
}

void message_popup::on_style_changed(style_key key) {
    // The parts hold copies of the root's styles, so a changed value has to be copied to them
    // again.
    if (key.starts_with("checkbox_")) {
        style_store::copy_from(check_box_.styles, root().styles);
    } else if (key.starts_with("button_")) {
        style_store::copy_from(first_button_.styles, root().styles);
        style_store::copy_from(second_button_.styles, root().styles);
    } else {
        // The old picture is dropped so that `load_once` in `layout` fetches the new one.
        if (key == "message_popup_image") image_.release_bitmaps();
        layout();
    }
}

}  // namespace krsdk::ui
