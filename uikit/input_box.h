// A single-line text field. It raises `value_changed` after each edit, `activated` for Enter, `cancelled`
// for Esc and `char_input` after a character.
#pragma once

#include <string>

#include "uikit/input_inside_panel.h"

namespace krsdk::ui {

class input_box : public widget {
public:
    input_box();

    std::string get_text() const;
    void set_text(std::string_view text) { panel_.set_text(text); }
    void set_options(input_options options) { panel_.set_options(std::move(options)); }
    // The string receives the text with every `value_changed` and `activated`. Null unbinds.
    void bind(std::string* text) { bound_text_ = text; }

    input_inside_panel& panel() { return panel_; }

private:
    void on_create();
    void on_resize(extent old_size);
    void on_style_changed(style_key key);
    void set_hover(bool hover);
    void paint();
    // The frame's rect; the panel's is one unit narrower, which leaves room for the caret.
    rect frame_rect() const;
    rect panel_rect() const { return {0, 0, frame_rect().width - 1, frame_rect().height}; }

    widget frame_;  // clips the panel
    input_inside_panel panel_{*this};
    std::string* bound_text_ = nullptr;
    bool hover_ = false;
};

}  // namespace krsdk::ui
