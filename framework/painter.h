// The one drawing context. OnPaint makes one on its stack and draws into a memory bitmap, which goes to
// the window in one piece at the end of the scope, so that nothing flickers.
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "framework/bitmap.h"
#include "framework/geometry.h"

class KRObject;

enum class KRFontStyle : int32_t { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

constexpr KRFontStyle operator|(KRFontStyle a, KRFontStyle b) {
    return KRFontStyle{static_cast<int32_t>(a) | static_cast<int32_t>(b)};
}

// A family that is not installed gives the generic sans-serif one.
struct KRFont {
    std::string_view family;
    float pixels;
    KRFontStyle style = KRFontStyle::Regular;
};

enum class KRAlign : int32_t {
    TopLeft = 0,
    Center = 1,  // from side to side
    Right = 2,   // wins over Center
    Middle = 4,  // from top to bottom
};

constexpr KRAlign operator|(KRAlign a, KRAlign b) {
    return KRAlign{static_cast<int32_t>(a) | static_cast<int32_t>(b)};
}

class KRPainter {
public:
    explicit KRPainter(const KRObject* owner);
    KRPainter(const KRPainter&) = delete;
    KRPainter& operator=(const KRPainter&) = delete;
    ~KRPainter();

    // The whole client area.
    void Fill(KRColor color);
    void FillRect(KRRect rect, KRColor color);
    void FillGradient(KRRect rect, KRColor top, KRColor bottom);
    // The line runs through x and x + width, so it reaches one pixel further than a fill of `rect`.
    void DrawRect(KRRect rect, KRColor color, float lineWidth = 1);
    // Fills `rect` and draws a line on its outermost pixels.
    void DrawBox(KRRect rect, KRColor fill, KRColor outline, float lineWidth = 1);
    void DrawEllipse(KRRect rect, KRColor color, float lineWidth = 1);
    // Both ends are drawn.
    void DrawLine(KRPoint from, KRPoint to, KRColor color, float lineWidth = 1);
    // Scaled to `size`; in its own size if that has no width or no height.
    void DrawImage(const KRBitmap& image, KRPoint position = {}, KRSize size = {});

    // Wrapped and clipped to `rect`.
    void DrawTextInRect(std::string_view text, KRRect rect, const KRFont& font, KRColor color,
                        KRAlign align = KRAlign::TopLeft);
    // Neither wrapped nor clipped.
    void DrawTextAt(std::string_view text, KRPoint position, const KRFont& font, KRColor color);
    // In whole pixels, rounded up; wrapped to `box` if there is one. Needs no painter.
    static KRSize MeasureText(std::string_view text, const KRFont& font, KRSize box = {});

    void SetClip(KRRect rect);
    void ResetClip();

private:
    struct Surface;
    std::unique_ptr<Surface> surface_;
};
