// A check box with a label, styled by the "checkbox_" keys. A click raises `value_changed` both before
// and after the value flips. It is disabled when placed, until it is enabled or bound.
#pragma once

#include <string>

#include "uikit/image.h"
#include "uikit/widget.h"

namespace krsdk::ui {

// Which of picture and text comes first, and where the two sit; "spread" puts one at each edge.
enum class check_arrangement : int32_t {
    picture_first_left,
    picture_first_right,
    picture_first_centered,
    picture_first_spread,
    text_first_left,
    text_first_right,
    text_first_centered,
    text_first_spread,
};

class check_box : public widget {
public:
    check_box();

    void set_text(std::string text);
    void layout(check_arrangement arrangement);
    const rect& image_rect() const { return image_rect_; }
    const rect& text_rect() const { return text_rect_; }

    bool is_checked() const { return value_; }
    // Raises nothing.
    void set_checked(bool value);
    void toggle();
    // Enables the box and makes it mirror the flag, both ways.
    void bind(bool* flag);

protected:
    virtual void paint();

private:
    void on_create();
    void on_style_changed(style_key key);
    void set_hover(bool hover);
    void arrange(int32_t gap);
    int32_t frame() const;

    std::string text_;
    bool value_ = false;
    bool hover_ = false;
    rect image_rect_;
    rect text_rect_;
    extent frame_size_;
    check_arrangement arrangement_ = check_arrangement::picture_first_left;
    image image_;
    bool* bound_flag_ = nullptr;
};

}  // namespace krsdk::ui
