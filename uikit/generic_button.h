// A push button or toggle button, styled by the "button_" keys. A click or Enter raises `activated` with
// the toggle state.
#pragma once

#include <string>

#include "uikit/image.h"
#include "uikit/widget.h"

namespace krsdk::ui {

struct button_state {
    bool hover = false;
    bool disabled = false;
    bool pressed = false;
    bool toggled = false;
};

// A picture's frames are normal, hover, disabled and pressed, then the same four toggled. It may stop
// short anywhere.
int32_t button_frame(const button_state& state, uint32_t frames);

// The rectangle in which a clipped caption is laid out: too wide for it to wrap.
rect unwrapped_layout(extent button, int_pair margins, horizontal_align alignment);

class generic_button : public widget {
public:
    generic_button();

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    // Fits the width to the caption, if "button_auto_size" says so.
    void auto_size();
    button_state state() const;

    bool toggle_mode = false;
    bool toggled = false;
    float image_opacity = 1;

protected:
    virtual void paint();
    virtual void paint_image();

private:
    void on_mouse_down(mouse_button button);
    void on_mouse_up(mouse_button button);
    void on_key(int32_t key);
    void on_style_changed(style_key key);
    void set_hover(bool hover);

    void paint_background(renderer& canvas, const button_state& state);
    void paint_back_image();
    void paint_border(renderer& canvas, const button_state& state);
    void paint_text(renderer& canvas, const button_state& state);
    void use_font(renderer& canvas) const;
    // Half as opaque while the button is disabled.
    color state_color(style_key key) const;

    std::string text_;
    bool hover_ = false;
    image image_;
    image back_image_;
    rect image_rect_;  // fixed when the picture is loaded
};

}  // namespace krsdk::ui
