// Shapes and pictures, drawn with a renderer's present brushes in the painted widget's coordinates.
#pragma once

#include "uikit/image.h"
#include "uikit/renderer.h"

namespace krsdk::ui {

void set_font(renderer& canvas, font face);
void set_text_alignment(renderer& canvas, horizontal_align horizontal, vertical_align vertical);

// A styled radius of 0 asks for ends that are half circles.
inline float corner_radius(float styled, const rect& area) {
    return styled != 0 ? styled : area.height * 0.5f;
}

void fill_rect(renderer& canvas, const rect& area);
void fill_rounded_rect(renderer& canvas, const rect& area, float radius);

// Outlines lie inside their rectangle.
void stroke_rect(renderer& canvas, const rect& area);
void stroke_rounded_rect(renderer& canvas, const rect& area, float radius);
void draw_line(renderer& canvas, point from, point to);

// The source is in the image's logical units. The first draws it at its own size, at the destination's
// position; the second stretches it over the destination. An image that is not loaded draws nothing.
void draw_image(renderer& canvas, const rect& destination, image& picture, const rect& source,
                float opacity = 1);
void draw_image_region(renderer& canvas, rect destination, image& picture, const rect& source,
                       float opacity = 1);

}  // namespace krsdk::ui
