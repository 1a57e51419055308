/*
 * Paints one window through a Direct2D window target and sets its text with DirectWrite. The
 * constructor makes the factory and the target, then create_resources makes what depends on them.
 * A paint pass is a nest of push_widget and pop_widget calls: the first push begins painting, the
 * last pop ends it, and transforms_ serves both as the stack of coordinate systems and as the sign
 * that a pass is open. Drawing, measuring and splitting into clusters all go through lay_out, so
 * they use the same font rules. Colours, line settings and alignment persist until they are set
 * again.
 */
#include "uikit/renderer.h"

#include <limits>

#include "framework/system/text.h"
#include "uikit/image.h"
#include "uikit/kr_exception.h"
#include "uikit/system_function.h"
#include "uikit/widget.h"

namespace krsdk::ui {

namespace {

constexpr color black{0, 0, 0, 1};
constexpr color white{1, 1, 1, 1};

// Neither library is imported: Direct2D brings Direct3D with it, which would slow every start of the host.
HRESULT create_factory(ComPtr<ID2D1Factory>& factory) {
    using creator = HRESULT(WINAPI*)(D2D1_FACTORY_TYPE, REFIID, const D2D1_FACTORY_OPTIONS*, ID2D1Factory**);
    // Looked up on the first call and then kept for the process, a failed lookup included. In that
    // case E_NOTIMPL goes back as an ordinary failure for `require` to deal with.
    static const auto create = system_function<creator>(L"d2d1.dll", "D2D1CreateFactory");
    // Single-threaded means that Direct2D does no locking for this factory or for anything made
    // from it, so one renderer's objects must not be used from two threads at once.
    return create ? create(D2D1_FACTORY_TYPE_SINGLE_THREADED, __uuidof(ID2D1Factory), nullptr, &factory)
                  : E_NOTIMPL;
}

HRESULT create_factory(ComPtr<IDWriteFactory>& factory) {
    using creator = HRESULT(WINAPI*)(DWRITE_FACTORY_TYPE, REFIID, IDWriteFactory**);
    static const auto create = system_function<creator>(L"dwrite.dll", "DWriteCreateFactory");
    // The shared type lets the DirectWrite factories of the process reuse one another's cached
    // font data, which suits having one renderer for each window.
    return create ? create(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory), &factory) : E_NOTIMPL;
}

// Weights other than light and bold are drawn as normal.
DWRITE_FONT_WEIGHT to_dwrite(font_weight weight) {
    if (weight == font_weight::light) return DWRITE_FONT_WEIGHT_LIGHT;
    return weight == font_weight::bold ? DWRITE_FONT_WEIGHT_BOLD : DWRITE_FONT_WEIGHT_NORMAL;
}

// Turns a start and an end into a start and a length, in UTF-16 units: 4 to 9 becomes {4, 5}. A
// run whose end comes before its start gets length 0 instead of wrapping round to a huge unsigned
// number.
DWRITE_TEXT_RANGE range_of(const text_run& run) {
    return {static_cast<UINT32>(run.start), static_cast<UINT32>(std::max(run.end - run.start, 0))};
}

// Sets all five properties over the range, so a run's font replaces the base font entirely;
// nothing is inherited from it, not even the size or the underline.
void apply_font(IDWriteTextLayout& layout, const font& face, DWRITE_TEXT_RANGE range) {
    const bool italic = face.style == font_style::italic;
    layout.SetFontWeight(to_dwrite(face.weight), range);
    layout.SetFontStyle(italic ? DWRITE_FONT_STYLE_ITALIC : DWRITE_FONT_STYLE_NORMAL, range);
    layout.SetFontFamilyName(Utf8ToWide(face.name).c_str(), range);
    layout.SetFontSize(face.size, range);
    layout.SetUnderline(face.underline, range);
}

D2D1_SIZE_F size_of(const rect& area) {
    return D2D1::SizeF(area.width, area.height);
}

// DirectWrite has no word for "no limit", so the largest float stands in for it.
float or_unlimited(int32_t limit) {
    return limit == 0 ? std::numeric_limits<float>::max() : limit;
}

// Adds the difference between rounding and cutting off the pixel length, which is 1 when the
// fraction rounds up and 0 otherwise. For 23 at 1.25, 28.75 gives 29 - 28 = 1, so 24; at a scale
// of 1 nothing is ever added.
int32_t widened(int32_t length, float scale) {
    return length + nearest(length * scale) - static_cast<int32_t>(length * scale);
}

}  // namespace

renderer::renderer(HWND handle) : handle_(handle) {
    require(create_factory(factory_), "unable to create a d2d resource factory");
    // Starts zeroed, so the size is 0 by 0 if the client area cannot be read. A client rectangle
    // begins at 0, 0, which is why right and bottom serve as its width and height.
    RECT client{};
    GetClientRect(handle, &client);
    // A pass paints only what is stale, so the rest has to outlast each presentation.
    const auto surface = D2D1::HwndRenderTargetProperties(handle, D2D1::SizeU(client.right, client.bottom),
                                                          D2D1_PRESENT_OPTIONS_RETAIN_CONTENTS);
    require(factory_->CreateHwndRenderTarget(D2D1::RenderTargetProperties(), surface, &target_),
            "unable to create a d2d render target");
    // Has to come last, because the brushes are made by the target and the strokes by the factory.
    create_resources();
}

// Images give up their bitmaps for this target while the target still exists; the loop relies on
// forget_renderer taking the image out of images_. Widgets that are still pushed, as when a paint
// handler was left by an exception, are then popped, so that BeginDraw and BeginPaint get their
// matching ends.
renderer::~renderer() {
    while (!images_.empty()) images_.back()->forget_renderer(*this);
    while (transforms_.size() > 1) pop_widget();
}

void renderer::create_resources() {
    // This is the resting mode: code that switches to aliased drawing comes back to it afterwards.
    target_->SetAntialiasMode(D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    for (const auto& [brush, first_color] : {std::pair{&renderer::fill_brush_, black},
                                             {&renderer::line_brush_, white},
                                             {&renderer::text_brush_, white}})
        require(target_->CreateSolidColorBrush(to_d2d(first_color), &(this->*brush)),
                "unable to create one or more solid brushes");
    require(create_factory(write_factory_), "unable to create the write factory");
    // The name, weight, style and size given here are only a starting point, since apply_font
    // replaces them in each layout. What layouts keep from the format is chiefly the alignment
    // that set_text_alignment puts into it.
    require(write_factory_->CreateTextFormat(L"Verdana", nullptr, DWRITE_FONT_WEIGHT_NORMAL,
                                             DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL,
                                             current_font.size, L"en-us", &text_format_),
            "unable to initialize the d2d write factory");
    // Dash lengths are multiples of the line width. At a width of 2, the dotted stroke draws 2
    // units and skips 2, and the dashed one draws 8 and skips 8.
    dotted_stroke_ = create_stroke(1);
    dashed_stroke_ = create_stroke(4);
    // The identity stays at the bottom for the renderer's whole life. A size of 1 therefore means
    // that no pass is open, and front() gives the window's own coordinates.
    transforms_ = {D2D1::Matrix3x2F::Identity()};
}

ComPtr<ID2D1StrokeStyle> renderer::create_stroke(float dash) const {
    const D2D1_STROKE_STYLE_PROPERTIES properties{.startCap = D2D1_CAP_STYLE_FLAT,
                                                  .endCap = D2D1_CAP_STYLE_FLAT,
                                                  .dashCap = D2D1_CAP_STYLE_FLAT,
                                                  .lineJoin = D2D1_LINE_JOIN_MITER,
                                                  .miterLimit = 10,
                                                  .dashStyle = D2D1_DASH_STYLE_CUSTOM};
    // One length drawn and one skipped, both the same. With flat caps the ink does not run past
    // its dash into the gap.
    const float dashes[] = {dash, dash};
    ComPtr<ID2D1StrokeStyle> stroke;
    require(factory_->CreateStrokeStyle(properties, dashes, std::size(dashes), &stroke),
            "unable to initialize the dotted stroke");
    return stroke;
}

// The size is in physical pixels, while the DPI sets how many of them a logical unit covers. A DPI
// of 1.25 times logical_dpi gives a scale of 1.25. The scales stay 1 until the first call, so
// widened_for_pixels adds nothing before it.
void renderer::resize(extent pixels, resolution dpi) {
    target_->SetDpi(dpi.x, dpi.y);
    target_->Resize(D2D1::SizeU(pixels.width, pixels.height));
    dpi_scale_x_ = dpi.x * (1.0f / logical_dpi);
    dpi_scale_y_ = dpi.y * (1.0f / logical_dpi);
}

extent renderer::widened_for_pixels(extent size) const {
    return {widened(size.width, dpi_scale_x_), widened(size.height, dpi_scale_y_)};
}

void renderer::push_widget(const widget& painted, const rect& update) {
    // Only the outermost widget finds the identity alone on the stack, so nested widgets join the
    // pass that is already open.
    if (transforms_.size() == 1) {
        BeginPaint(handle_, &painting_);
        target_->BeginDraw();
    }
    const rect& bounds = painted.bounds();
    // Scales first and then moves. With a zoom of 2 and bounds at 10, 20, the widget's point 3, 4
    // lands at 16, 28 in its parent.
    const D2D1::Matrix3x2F own(painted.zoom, 0, 0, painted.zoom, bounds.x, bounds.y);
    // Direct2D multiplies row vectors, so the left matrix acts first: from the widget to its
    // parent, then on through the parents to the window. Swapped, a parent's zoom would no longer
    // scale the child's position.
    transforms_.push_back(own * transforms_.back());
    // The update area is in window coordinates, hence front(), and its hard edges keep a partial
    // repaint from blending along its border. The second clip holds the widget to its own bounds,
    // widened as fill_rect widens, so that a full background is not cut short. Clips of outer
    // widgets stay in force beneath these two.
    push_clip(update, transforms_.front(), D2D1_ANTIALIAS_MODE_ALIASED);
    push_clip(rect_at({}, widened_for_pixels(bounds.size())), transforms_.back(),
              D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
}

// Transformed here, because Wine's Direct2D misplaces a translated clip at any DPI but 96.
void renderer::push_clip(const rect& area, const D2D1::Matrix3x2F& transform, D2D1_ANTIALIAS_MODE edges) {
    // Two opposite corners are enough because the transforms only scale and move; a rotation would
    // need all four.
    const D2D1_POINT_2F first = transform.TransformPoint(D2D1::Point2F(area.x, area.y));
    const D2D1_POINT_2F last = transform.TransformPoint(D2D1::Point2F(area.right(), area.bottom()));
    // The corners are already in window coordinates, so the clip is pushed under the identity, and
    // the widget's transform is put back for the drawing that follows.
    target_->SetTransform(transforms_.front());
    target_->PushAxisAlignedClip({first.x, first.y, last.x, last.y}, edges);
    target_->SetTransform(transforms_.back());
}

// Undoes one push_widget: its two clips, then its transform. Any clip pushed in between must be
// gone by now, or the wrong ones would be popped.
void renderer::pop_widget() {
    target_->PopAxisAlignedClip();
    target_->PopAxisAlignedClip();
    transforms_.pop_back();
    target_->SetTransform(transforms_.back());
    if (transforms_.size() > 1) return;
    // Reached once the last widget is popped. Direct2D wants its clips balanced before EndDraw,
    // which also presents the picture, and EndPaint closes what BeginPaint opened.
    target_->EndDraw();
    EndPaint(handle_, &painting_);
}

void renderer::set_fill_color(color value) {
    fill_brush_->SetColor(to_d2d(value));
}

void renderer::set_text_color(color value) {
    text_brush_->SetColor(to_d2d(value));
}

// Sets all three line properties together, so a call with just a colour also goes back to a solid
// line of width 1.
void renderer::set_line(color value, line_style style, float width) {
    line_brush_->SetColor(to_d2d(value));
    line_style_ = style;
    line_width_ = width;
}

// Direct2D takes a null stroke style as a solid line.
ID2D1StrokeStyle* renderer::line_stroke() const {
    if (line_style_ == line_style::dotted) return dotted_stroke_.Get();
    return line_style_ == line_style::dashed ? dashed_stroke_.Get() : nullptr;
}

// Makes the layout on which all text work rests, or returns null if DirectWrite refuses; callers
// then draw nothing or report empty results. The alignment comes from text_format_, the fonts from
// the arguments.
ComPtr<IDWriteTextLayout> renderer::lay_out(std::string_view text, D2D1_SIZE_F limit, const font& face,
                                            std::span<const text_run> runs) const {
    const std::wstring wide = Utf8ToWide(text);
    // Counted after the conversion, because DirectWrite's positions are UTF-16 units, not UTF-8
    // bytes. The text runs use the same units.
    const auto length = static_cast<UINT32>(wide.size());
    ComPtr<IDWriteTextLayout> layout;
    if (FAILED(write_factory_->CreateTextLayout(wide.c_str(), length, text_format_.Get(), limit.width,
                                                limit.height, &layout)))
        return nullptr;
    // The base font covers the whole text first and the runs follow in order, so where two runs
    // overlap the later one wins.
    apply_font(*layout.Get(), face, {0, length});
    for (const text_run& run : runs) apply_font(*layout.Get(), run.face, range_of(run));
    return layout;
}

void renderer::draw_layout(IDWriteTextLayout& layout, point position) {
    if (!smooth_text) target_->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    // text_brush_ colours the parts of the layout that have no drawing effect of their own. The
    // position is the corner of the layout's box; alignment places the text within it.
    target_->DrawTextLayout(D2D1::Point2F(position.x, position.y), &layout, text_brush_.Get());
    target_->SetAntialiasMode(D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
}

void renderer::draw_text(const rect& area, std::string_view text, std::span<const text_run> runs) {
    const auto layout = lay_out(text, size_of(area), current_font, runs);
    if (!layout) return;
    for (const text_run& run : runs) {
        ComPtr<ID2D1SolidColorBrush> brush;
        // An ink equal to a default color means that the run has none of its own. It then takes
        // the text brush, as it also does if its own brush cannot be made.
        if (run.ink != color{}) target_->CreateSolidColorBrush(to_d2d(run.ink), &brush);
        // The layout holds its own reference to the brush, so the brush outlives this turn of the
        // loop and is still there for draw_layout.
        layout->SetDrawingEffect(brush ? brush.Get() : text_brush_.Get(), range_of(run));
    }
    draw_layout(*layout.Get(), area.position());
}

void renderer::draw_text_clipped(const rect& area, const rect& clip, std::string_view text) {
    // The underline is dropped on a copy, so current_font keeps its setting for the next call.
    font plain = current_font;
    plain.underline = false;
    const auto layout = lay_out(text, size_of(area), plain, {});
    if (!layout) return;
    // The clip is in the widget's coordinates, hence back(). It affects only what is visible: the
    // text is still laid out in the whole area, so its letters stand where an unclipped drawing
    // with the same settings puts them.
    push_clip(clip, transforms_.back(), D2D1_ANTIALIAS_MODE_ALIASED);
    draw_layout(*layout.Get(), area.position());
    target_->PopAxisAlignedClip();
}

// Uses current_font and the present alignment, so set both as they will be when drawing. Spaces at
// the end count towards the width, and a failure gives an empty extent.
extent renderer::measure_text(std::string_view text, extent limit, std::span<const text_run> runs) const {
    const auto layout =
        lay_out(text, {or_unlimited(limit.width), or_unlimited(limit.height)}, current_font, runs);
    DWRITE_TEXT_METRICS metrics;
    if (!layout || FAILED(layout->GetMetrics(&metrics))) return {};
    // Adding 1 before the cast leaves room for a fraction: both 41.0 and 41.3 become 42. Empty
    // text therefore still measures 1 wide.
    return {static_cast<int32_t>(metrics.widthIncludingTrailingWhitespace + 1),
            static_cast<int32_t>(metrics.height + 1)};
}

std::vector<text_cluster> renderer::clusters_of(std::string_view text) const {
    const auto layout = lay_out(text, {0, 0}, current_font, {});
    // UTF-16 never needs more units than UTF-8 needs bytes, so the byte count is large enough as
    // capacity: an accented letter of two bytes fills a single entry. `count` then says how many
    // entries were filled.
    std::vector<DWRITE_CLUSTER_METRICS> metrics(text.size());  // a cluster takes at least a byte
    UINT32 count = 0;
    if (!layout || FAILED(layout->GetClusterMetrics(metrics.data(), metrics.size(), &count))) return {};
    std::vector<text_cluster> clusters;
    for (const auto& cluster : std::span(metrics).first(count))
        clusters.push_back({cluster.width, cluster.length});
    return clusters;
}

// The entries are widths, not running sums. Clusters 5, 6 and 7 wide give {0, 5, 6, 7}, so the
// caret after the second cluster stands at 0 + 5 + 6 = 11. If the layout fails, just the 0 is
// left.
std::vector<float> renderer::caret_positions(std::string_view text) const {
    std::vector<float> widths{0};
    for (const text_cluster& cluster : clusters_of(text)) widths.push_back(cluster.width);
    return widths;
}

}  // namespace krsdk::ui
