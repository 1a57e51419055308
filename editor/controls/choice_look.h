// The look that combo boxes, texture boxes and folder buttons share.
#pragma once

#include <string_view>

#include "framework/painter.h"

// How much narrower than its box the text is.
constexpr int32_t kChoiceMargins = 10;
constexpr int32_t kChoiceMarginsWithArrow = 30;

// The sunken frame and the face within it.
void PaintChoiceBox(KRPainter& painter, KRSize size, bool hovering, bool enabled);

// The text with its shadow, cut off at `width`.
void PaintChoiceText(KRPainter& painter, std::string_view text, int32_t width, bool enabled,
                     int32_t indent = 0);

// The separator and the triangle that promise a menu.
void PaintChoiceArrow(KRPainter& painter, KRSize size, bool enabled);
