// A vertical scroll bar. Its own height is that of the visible area, in which it moves a taller panel.
#pragma once

#include <optional>

#include "editor/controls/scroll_geometry.h"
#include "framework/panel.h"
#include "framework/timer.h"

class NBScrollBar : public KRPanel {
public:
    static constexpr int32_t kWidth = 17;

    NBScrollBar(KRObject* parent, KRObject* scrolled, KRPoint position = {});

    // Glides by a twelfth of the value, in pixels; a positive one moves towards the start.
    void ScrollByWheel(int32_t value);
    // At once; a positive distance moves towards the end.
    void ScrollBy(int32_t pixels);
    // Scrolls no further than it takes to show these rows of the content.
    void ScrollIntoView(int32_t top, int32_t height);

    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;
    void OnCaptureLost() override;
    void OnTimer(uint32_t value) override;

private:
    ScrollGeometry Geometry() const;
    int32_t Offset() const;
    KRRect Thumb() const;
    void ScrollTo(int32_t offset);
    void Step();
    void PaintBar();
    void GrabThumb();
    void FollowPointer();
    void SetThumbHover(bool hover);

    KRObject* const scrolled_;
    std::optional<int32_t> grabOffset_;  // during a drag, from the thumb's top to the pointer
    bool thumbHover_ = false;
    int32_t target_ = 0;  // pixels still to glide
    KRTimer smoothTimer_{this};
};
