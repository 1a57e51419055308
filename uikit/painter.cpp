/*
 * Draws fills, outlines, lines and pictures on a renderer's Direct2D target with whatever brushes,
 * line width and stroke the renderer holds at that moment. Fills test their brush and go straight
 * to the target, while outlines and lines pass through with_line, which decides whether to draw
 * and looks after the antialias mode. Coordinates are taken under the target's present transform,
 * which renderer::push_widget sets, so drawing belongs between push_widget and pop_widget. The
 * font and alignment setters draw nothing; they change renderer state that later text calls pick
 * up.
 */
#include "uikit/painter.h"

namespace krsdk::ui {

namespace {

// Exactly 0 is meant: an alpha of 0.01 still draws.
bool is_clear(ID2D1SolidColorBrush& brush) {
    return brush.GetColor().a == 0;
}

// Moves each edge inwards by the margin: a rect from 10 to 30 with a margin of 0.5 becomes 10.5 to
// 29.5. Nothing stops the edges from crossing when the margin exceeds half a side.
D2D1_RECT_F inset(const rect& area, float margin) {
    return {area.x + margin, area.y + margin, area.right() - margin, area.bottom() - margin};
}

// Calls `stroke` with half the line width, unless the line would not show.
template <typename Stroke>
void with_line(renderer& canvas, bool smooth, Stroke stroke) {
    // The comparison is written as a negation so that a NaN width is turned away along with 0 and
    // negative ones.
    if (is_clear(canvas.line_brush()) || !(canvas.line_width() > 0)) return;
    if (!smooth) canvas.target().SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    stroke(canvas.line_width() / 2);
    // Per-primitive is the mode that create_resources sets and that other drawing counts on, so it
    // is put back after each line, whatever `smooth` was.
    canvas.target().SetAntialiasMode(D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
}

// Any code other than leading and trailing is centred, including a number from a style that
// matches no enumerator.
DWRITE_TEXT_ALIGNMENT to_dwrite(horizontal_align code) {
    if (code == horizontal_align::leading) return DWRITE_TEXT_ALIGNMENT_LEADING;
    return code == horizontal_align::trailing ? DWRITE_TEXT_ALIGNMENT_TRAILING : DWRITE_TEXT_ALIGNMENT_CENTER;
}

// Here too the middle is the fallback for codes that are neither top nor bottom.
DWRITE_PARAGRAPH_ALIGNMENT to_dwrite(vertical_align code) {
    if (code == vertical_align::top) return DWRITE_PARAGRAPH_ALIGNMENT_NEAR;
    return code == vertical_align::bottom ? DWRITE_PARAGRAPH_ALIGNMENT_FAR
                                          : DWRITE_PARAGRAPH_ALIGNMENT_CENTER;
}

}  // namespace

// Smooth text is switched off with each change of font, so a caller that wants it has to set
// smooth_text after this call, not before.
void set_font(renderer& canvas, font face) {
    canvas.current_font = std::move(face);
    canvas.smooth_text = false;
}

// The alignment is kept in the one text format that all layouts of this renderer start from. It
// therefore lasts beyond the current widget, and must be set before the text is drawn or measured.
void set_text_alignment(renderer& canvas, horizontal_align horizontal, vertical_align vertical) {
    canvas.text_format().SetTextAlignment(to_dwrite(horizontal));
    canvas.text_format().SetParagraphAlignment(to_dwrite(vertical));
}

void fill_rect(renderer& canvas, const rect& area) {
    if (is_clear(canvas.fill_brush())) return;
    // The widening closes hairline gaps between neighbours at fractional scales. At a scale of
    // 1.25, a width of 23 is 28.75 pixels, which rounds up, so 24 units are filled; a width of 21
    // is 26.25 pixels and stays 21.
    const rect covered = rect_at(area.position(), canvas.widened_for_pixels(area.size()));
    canvas.target().FillRectangle(to_d2d(covered), &canvas.fill_brush());
}

// Unlike fill_rect, this keeps the area as given, without widening it for pixels.
void fill_rounded_rect(renderer& canvas, const rect& area, float radius) {
    if (is_clear(canvas.fill_brush())) return;
    canvas.target().FillRoundedRectangle({to_d2d(area), radius, radius}, &canvas.fill_brush());
}

// Direct2D centres a stroke on its path, so the path is moved inwards by half the width. For an
// area from 0 to 10 and a width of 2, the path runs from 1 to 9 and the ink covers 0 to 10.
void stroke_rect(renderer& canvas, const rect& area) {
    with_line(canvas, canvas.smooth_lines, [&](float half) {
        canvas.target().DrawRectangle(inset(area, half), &canvas.line_brush(), canvas.line_width(),
                                      canvas.line_stroke());
    });
}

// Ignores smooth_lines, since curved corners need antialiasing. The radius shrinks with the path:
// a radius of 6 and a width of 2 give a path radius of 5, whose outer edge again curves with 6.
void stroke_rounded_rect(renderer& canvas, const rect& area, float radius) {
    with_line(canvas, /*smooth=*/true, [&](float half) {
        canvas.target().DrawRoundedRectangle({inset(area, half), radius - half, radius - half},
                                             &canvas.line_brush(), canvas.line_width(), canvas.line_stroke());
    });
}

void draw_line(renderer& canvas, point from, point to) {
    with_line(canvas, canvas.smooth_lines, [&](float half) {
        // Width 1 has a half of 0.5 and shifts by 0.5; width 2 has a half of 1 and does not shift;
        // width 3 has a half of 1.5 and again shifts by 0.5.
        const float shift = half - std::trunc(half);  // puts a line of odd width on pixel centres
        canvas.target().DrawLine({from.x + shift, from.y + shift}, {to.x + shift, to.y + shift},
                                 &canvas.line_brush(), canvas.line_width(), canvas.line_stroke());
    });
}

// Only the position of the destination counts here. Its size is replaced by the source's, so
// nothing is stretched or cut to the destination.
void draw_image(renderer& canvas, const rect& destination, image& picture, const rect& source,
                float opacity) {
    draw_image_region(canvas, rect_at(destination.position(), source.size()), picture, source, opacity);
}

void draw_image_region(renderer& canvas, rect destination, image& picture, const rect& source,
                       float opacity) {
    if (!picture.is_loaded()) return;
    const float scale = picture.scale();
    // The bitmap is addressed in its own pixels. With a scale of 2, a source from 16 to 32 logical
    // units becomes 32 to 64 pixels, while the destination stays in logical units.
    const D2D1_RECT_F pixels{source.x * scale, source.y * scale, source.right() * scale,
                             source.bottom() * scale};
    // The bitmap is asked for by renderer because a Direct2D bitmap belongs to the target that
    // made it.
    canvas.target().DrawBitmap(picture.bitmap_for(canvas).Get(), to_d2d(destination), opacity,
                               D2D1_BITMAP_INTERPOLATION_MODE_LINEAR, pixels);
}

}  // namespace krsdk::ui
