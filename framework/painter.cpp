#include "framework/painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/gdiplus.h"
#include "framework/memory_canvas.h"
#include "framework/native_window.h"
#include "framework/object.h"
#include "framework/system/text.h"

namespace {

Gdiplus::Rect ToRect(KRRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

Gdiplus::RectF ToRectF(KRRect rect) {
    return Gdiplus::RectF(rect.x, rect.y, rect.width, rect.height);
}

// A font and a layout for one piece of text.
class TextStyle {
public:
    TextStyle(Gdiplus::Graphics& graphics, const KRFont& font, KRAlign align)
        : format_(Gdiplus::StringFormat::GenericTypographic()) {
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        MakeFont(font);
        const auto has = [align](KRAlign bit) { return (align | bit) == align; };
        if (has(KRAlign::Center)) format_.SetAlignment(Gdiplus::StringAlignmentCenter);
        if (has(KRAlign::Right)) format_.SetAlignment(Gdiplus::StringAlignmentFar);
        if (has(KRAlign::Middle)) format_.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    }

    const Gdiplus::Font* Font() const { return &*font_; }
    const Gdiplus::StringFormat* Format() const { return &format_; }

private:
    void MakeFont(const KRFont& font) {
        const auto style = static_cast<INT>(font.style);
        const Gdiplus::FontFamily family(Utf8ToWide(font.family).c_str());
        if (family.IsAvailable()) font_.emplace(&family, font.pixels, style, Gdiplus::UnitPixel);
        if (!font_ || !font_->IsAvailable())
            font_.emplace(Gdiplus::FontFamily::GenericSansSerif(), font.pixels, style, Gdiplus::UnitPixel);
    }

    std::optional<Gdiplus::Font> font_;
    Gdiplus::StringFormat format_;
};

}  // namespace

// Holds the window and not its object, which the paint handler may delete.
struct KRPainter::Surface {
    explicit Surface(HWND window)
        : window(window), size(GetClientSize(window)), canvas(BeginPaint(window, &paint), size) {
        graphics.emplace(canvas.dc.get());
    }
    ~Surface() {
        graphics.reset();
        BitBlt(paint.hdc, 0, 0, size.width, size.height, canvas.dc.get(), 0, 0, SRCCOPY);
        EndPaint(window, &paint);
    }

    HWND window;
    KRSize size;
    PAINTSTRUCT paint{};
    MemoryCanvas canvas;
    std::optional<Gdiplus::Graphics> graphics;
};

KRPainter::KRPainter(const KRObject* owner) : surface_(std::make_unique<Surface>(owner->hwnd)) {}

KRPainter::~KRPainter() = default;

void KRPainter::Fill(KRColor color) {
    FillRect(KRRect::At({}, surface_->size), color);
}

void KRPainter::FillRect(KRRect rect, KRColor color) {
    if (color == KRColor()) return;
    const Gdiplus::SolidBrush brush(color.Argb());
    surface_->graphics->FillRectangle(&brush, ToRect(rect));
}

void KRPainter::FillGradient(KRRect rect, KRColor top, KRColor bottom) {
    Gdiplus::LinearGradientBrush brush(ToRect(rect), top.Argb(), bottom.Argb(),
                                       Gdiplus::LinearGradientModeVertical);
    brush.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    surface_->graphics->FillRectangle(&brush, ToRect(rect));
}

void KRPainter::DrawRect(KRRect rect, KRColor color, float lineWidth) {
    const Gdiplus::Pen pen(color.Argb(), lineWidth);
    surface_->graphics->DrawRectangle(&pen, ToRect(rect));
}

void KRPainter::DrawBox(KRRect rect, KRColor fill, KRColor outline, float lineWidth) {
    FillRect(rect, fill);
    DrawRect({rect.x, rect.y, rect.width - 1, rect.height - 1}, outline, lineWidth);
}

void KRPainter::DrawEllipse(KRRect rect, KRColor color, float lineWidth) {
    const Gdiplus::Pen pen(color.Argb(), lineWidth);
    surface_->graphics->DrawEllipse(&pen, ToRect(rect));
}

void KRPainter::DrawLine(KRPoint from, KRPoint to, KRColor color, float lineWidth) {
    // Wine's pens leave a line's last pixel out. A fill gives the same pixels everywhere.
    if (lineWidth == 1 && (from.x == to.x || from.y == to.y)) {
        const KRPoint corner{std::min(from.x, to.x), std::min(from.y, to.y)};
        return FillRect(KRRect::At(corner, {std::abs(to.x - from.x) + 1, std::abs(to.y - from.y) + 1}),
                        color);
    }
    const Gdiplus::Pen pen(color.Argb(), lineWidth);
    surface_->graphics->DrawLine(&pen, from.x, from.y, to.x, to.y);
}

void KRPainter::DrawImage(const KRBitmap& image, KRPoint position, KRSize size) {
    if (!image) return;
    if (size.width < 1 || size.height < 1) size = image.GetSize();
    surface_->graphics->DrawImage(image.Get(), ToRect(KRRect::At(position, size)));
}

void KRPainter::DrawTextInRect(std::string_view text, KRRect rect, const KRFont& font, KRColor color,
                               KRAlign align) {
    Gdiplus::Graphics& graphics = *surface_->graphics;
    const TextStyle style(graphics, font, align);
    const Gdiplus::SolidBrush brush(color.Argb());
    graphics.DrawString(Utf8ToWide(text).c_str(), -1, style.Font(), ToRectF(rect), style.Format(), &brush);
}

void KRPainter::DrawTextAt(std::string_view text, KRPoint position, const KRFont& font, KRColor color) {
    DrawTextInRect(text, KRRect::At(position, {}), font, color);
}

KRSize KRPainter::MeasureText(std::string_view text, const KRFont& font, KRSize box) {
    Gdiplus::Graphics desktop(HWND{});
    const TextStyle style(desktop, font, KRAlign::TopLeft);
    Gdiplus::RectF bounds;
    desktop.MeasureString(Utf8ToWide(text).c_str(), -1, style.Font(), ToRectF(KRRect::At({}, box)),
                          style.Format(), &bounds);
    return {static_cast<int32_t>(std::ceil(bounds.Width)), static_cast<int32_t>(std::ceil(bounds.Height))};
}

void KRPainter::SetClip(KRRect rect) {
    surface_->graphics->SetClip(ToRect(rect));
}

void KRPainter::ResetClip() {
    surface_->graphics->ResetClip();
}
