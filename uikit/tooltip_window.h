// The small window in which a tooltip appears: a title over a body.
#pragma once

#include <string>

#include "uikit/window.h"

namespace krsdk::ui {

class tooltip_window : public window {
public:
    explicit tooltip_window(window& served);

    // At a position in screen pixels, with the styles of `source`, or its own root's for null.
    void tooltip_show(point position, std::string title, std::string body, widget* source);

    const std::string& title() const { return title_; }

private:
    const style_data& styles() const { return (source_ ? *source_ : root()).styles; }
    extent measure(const std::string& text, const font_keys& keys) const;
    void paint();

    std::string title_;
    std::string body_;
    watched<widget> source_;
    rect title_rect_;
    rect body_rect_;
};

}  // namespace krsdk::ui
