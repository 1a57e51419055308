// A modal message box that sizes itself to its text: `show` it, then run `show_modal`. It is styled by the
// "message_popup_" keys of its root widget, whose other values its buttons and check box take over.
#pragma once

#include <string>

#include "uikit/check_box.h"
#include "uikit/generic_button.h"
#include "uikit/window.h"

namespace krsdk::ui {

// The first button gives the result 1; the second, Esc and closing give 0. Enter gives 1, but for `ok`.
enum class popup_kind : int32_t {
    waiting,  // no buttons, and dots that run after the text
    ok,
    ok_cancel,
    yes_no,
    yes_cancel_no,  // "YES (CANCEL)" and "NO"
    custom,         // first_button_text and second_button_text
};

class message_popup : public window {
public:
    // The width is the least that the content gets, and the one at which the text wraps.
    explicit message_popup(int32_t width);

    virtual void show(window* owning, std::string title, std::string text, popup_kind kind,
                      window_flags flags = window_flags::none);

    // Reveals the "Do not show this again" box, which each `show` hides and clears.
    void offer_do_not_show_again();
    bool do_not_show_again() const { return do_not_show_again_; }

    generic_button& first_button() { return first_button_; }
    generic_button& second_button() { return second_button_; }
    check_box& do_not_show_again_box() { return check_box_; }
    const std::string& displayed_text() const { return displayed_text_; }
    const rect& text_rect() const { return text_rect_; }

    std::string first_button_text;
    std::string second_button_text;
    extent button_size{100, 30};

protected:
    virtual void on_button(const event_info& event);

private:
    void place_part(widget& part, const rect& bounds);
    void place_check_box();
    void place_buttons();
    void layout();
    void layout_buttons(extent content);
    void use_font();
    void paint();
    void on_key(int32_t key);
    void on_timer();
    void on_style_changed(style_key key);
    int_pair margins() const { return root().style<int_pair>("message_popup_window_margins"); }
    int32_t spacing() const { return root().style<int32_t>("message_popup_component_margins"); }

    generic_button first_button_;
    generic_button second_button_;
    check_box check_box_;
    bool do_not_show_again_ = false;
    rect text_rect_;
    int32_t width_;
    std::string message_text_;
    std::string displayed_text_;
    popup_kind kind_ = popup_kind::ok;
    image image_;
};

}  // namespace krsdk::ui
