// How text is to look. The numbers of the enums are the codes that style values hold.
#pragma once

#include <string>

#include "uikit/geometry.h"

namespace krsdk::ui {

enum class font_weight : int32_t { normal, light, bold };
enum class font_style : int32_t { normal, italic };

// In both, any other code centres.
enum class horizontal_align : int32_t { leading, centered, trailing };
enum class vertical_align : int32_t { centered, top, bottom };

struct font {
    std::string name;
    float size = 12;
    font_weight weight = font_weight::normal;
    font_style style = font_style::normal;
    bool underline = false;
};

// The UTF-16 positions [start, end) of a text, in a look of their own.
struct text_run {
    font face;
    int32_t start = 0;
    int32_t end = 0;
    color ink;  // all zero for the text brush's
};

}  // namespace krsdk::ui
