// A window's Direct2D target, with the brushes, the font and the transforms that widgets draw through.
// Paint handlers draw in their widget's own coordinates, with this and with uikit/painter.h.
#pragma once

#include <windows.h>

#include <d2d1.h>
#include <dwrite.h>
#include <wrl/client.h>

#include <span>
#include <string_view>
#include <vector>

#include "uikit/dpi.h"
#include "uikit/events.h"
#include "uikit/font.h"

namespace krsdk::ui {

using Microsoft::WRL::ComPtr;

class image;
class widget;

enum class line_style { solid, dotted, dashed };

// What the caret cannot enter: a character with its marks.
struct text_cluster {
    float width;
    int32_t length;  // UTF-16 units
};

class renderer : private non_copyable_non_moveable {
public:
    // Throws kr_exception.
    explicit renderer(HWND handle);
    ~renderer();

    void resize(extent pixels, resolution dpi);

    // Everything drawn between the two is placed and clipped as the widget is. The outermost pair begins
    // and ends the painting of the window.
    void push_widget(const widget& painted, const rect& update);
    void pop_widget();

    void set_fill_color(color value);
    void set_text_color(color value);
    void set_line(color value, line_style style = line_style::solid, float width = 1);

    void draw_text(const rect& area, std::string_view text, std::span<const text_run> runs = {});
    // Never underlined.
    void draw_text_clipped(const rect& area, const rect& clip, std::string_view text);
    // A limit of 0 is none. The result is one unit more than the text takes, rounded down.
    extent measure_text(std::string_view text, extent limit = {}, std::span<const text_run> runs = {}) const;
    std::vector<text_cluster> clusters_of(std::string_view text) const;
    // 0, then the width of each cluster.
    std::vector<float> caret_positions(std::string_view text) const;

    // One unit more on each axis whose length in pixels rounds up, so that neighbours leave no gap.
    extent widened_for_pixels(extent size) const;

    ID2D1RenderTarget& target() const { return *target_.Get(); }
    ID2D1SolidColorBrush& fill_brush() const { return *fill_brush_.Get(); }
    ID2D1SolidColorBrush& line_brush() const { return *line_brush_.Get(); }
    IDWriteTextFormat& text_format() const { return *text_format_.Get(); }
    float line_width() const { return line_width_; }
    // Null for a solid line.
    ID2D1StrokeStyle* line_stroke() const;

    font current_font;
    bool smooth_lines = false;
    bool smooth_text = false;

private:
    friend class image;

    void create_resources();
    ComPtr<ID2D1StrokeStyle> create_stroke(float dash) const;
    ComPtr<IDWriteTextLayout> lay_out(std::string_view text, D2D1_SIZE_F limit, const font& face,
                                      std::span<const text_run> runs) const;
    void push_clip(const rect& area, const D2D1::Matrix3x2F& transform, D2D1_ANTIALIAS_MODE edges);
    void draw_layout(IDWriteTextLayout& layout, point position);

    HWND handle_;
    PAINTSTRUCT painting_{};
    ComPtr<ID2D1Factory> factory_;
    ComPtr<ID2D1HwndRenderTarget> target_;
    ComPtr<IDWriteFactory> write_factory_;
    ComPtr<ID2D1SolidColorBrush> fill_brush_;
    ComPtr<ID2D1SolidColorBrush> line_brush_;
    ComPtr<ID2D1SolidColorBrush> text_brush_;
    ComPtr<ID2D1StrokeStyle> dotted_stroke_;
    ComPtr<ID2D1StrokeStyle> dashed_stroke_;
    ComPtr<IDWriteTextFormat> text_format_;
    float line_width_ = 1;
    line_style line_style_ = line_style::solid;
    std::vector<D2D1::Matrix3x2F> transforms_;  // the identity, then one for each pushed widget
    std::vector<image*> images_;                // those with a bitmap for this target, under the image mutex
    float dpi_scale_x_ = 1;
    float dpi_scale_y_ = 1;
};

inline D2D1_RECT_F to_d2d(const rect& area) {
    return D2D1::RectF(area.x, area.y, area.right(), area.bottom());
}

inline D2D1_COLOR_F to_d2d(color value) {
    return {value.red, value.green, value.blue, value.alpha};
}

}  // namespace krsdk::ui
