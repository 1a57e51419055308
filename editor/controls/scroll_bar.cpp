/*
 * Scrolls a panel by changing its y position, and draws and drags the thumb that stands for it. No
 * offset is stored: Offset reads it back from the panel, so the thumb cannot disagree with the
 * content. Dragging, wheel and calls from outside all end in ScrollTo, which confines the offset.
 * Wheel movement collects in target_, and Step spends it a tick at a time.
 */
#include "editor/controls/scroll_bar.h"

#include "editor/theme.h"
#include "framework/painter.h"

namespace {

constexpr uint32_t kSmoothTickMs = 10;
constexpr int32_t kWheelUnitsPerPixel = 12;

}  // namespace

NBScrollBar::NBScrollBar(KRObject* parent, KRObject* scrolled, KRPoint position)
    : KRPanel(parent, position, {kWidth, parent->GetSize().height}), scrolled_(scrolled) {}

ScrollGeometry NBScrollBar::Geometry() const {
    return {GetSize().height, scrolled_->GetSize().height};
}

int32_t NBScrollBar::Offset() const {
    return -scrolled_->GetPosition().y;
}

KRRect NBScrollBar::Thumb() const {
    const ScrollGeometry geometry = Geometry();
    return {1, geometry.ThumbTopAt(Offset()), GetSize().width - 2, geometry.ThumbLength()};
}

void NBScrollBar::ScrollTo(int32_t offset) {
    const KRPoint position = {scrolled_->GetPosition().x, -Geometry().Confine(offset)};
    // OnPaint calls this as well; without the early return each paint would ask for another.
    if (position == scrolled_->GetPosition()) return;
    scrolled_->SetPosition(position);
    Repaint();
}

void NBScrollBar::ScrollBy(int32_t pixels) {
    ScrollTo(Offset() + pixels);
}

void NBScrollBar::ScrollIntoView(int32_t top, int32_t height) {
    ScrollTo(Geometry().OffsetShowing(top, height, Offset()));
}

void NBScrollBar::ScrollByWheel(int32_t value) {
    // A value of 120 adds 10 pixels. During a glide the timer picks up the new target, so no
    // second one is started.
    target_ += value / kWheelUnitsPerPixel;
    if (smoothTimer_.IsRunning()) return;
    Step();
    smoothTimer_.Start(kSmoothTickMs);
}

void NBScrollBar::Step() {
    const int32_t step = SmoothScrollStep(target_);
    const int32_t wanted = Offset() - step;
    ScrollTo(wanted);
    // With 200 pixels left, a step takes 20 and leaves 180. If ScrollTo stopped short at an end,
    // the rest is dropped, or turning the wheel back would first have to work it off.
    target_ = Offset() == wanted ? target_ - step : 0;
    Update();
}

void NBScrollBar::OnTimer(uint32_t) {
    Step();
    if (target_ == 0) smoothTimer_.Stop();
}

void NBScrollBar::OnPaint() {
    // Whatever changes the view's or the content's height repaints the bar, which then pulls the content
    // back into range.
    ScrollTo(Offset());
    PaintBar();
}

void NBScrollBar::PaintBar() {
    const KRRect thumb = Thumb();
    KRPainter painter(this);
    painter.Fill(theme::kPanel);
    painter.FillRect(thumb, thumbHover_ ? theme::kThumbHover : theme::kThumb);
    for (const int32_t y : {thumb.y, thumb.Bottom() - 1})
        painter.DrawLine({thumb.x, y}, {thumb.Right() - 1, y}, theme::kThumb);
    for (const int32_t fromMiddle : {-3, -1, 1, 3}) {
        const int32_t y = thumb.y + thumb.height / 2 + fromMiddle;
        painter.DrawLine({5, y}, {GetSize().width - 6, y}, theme::kThumbGrip);
    }
}

void NBScrollBar::OnMouse(KRMouseKind kind) {
    if (IsLeftPress(kind)) GrabThumb();
    if (kind == KRMouseKind::Move) FollowPointer();
    if (kind == KRMouseKind::LeftUp) ReleaseMouse();
    if (kind == KRMouseKind::Leave) SetThumbHover(false);
}

void NBScrollBar::OnCaptureLost() {
    grabOffset_.reset();
}

void NBScrollBar::GrabThumb() {
    CaptureMouse();
    const KRRect thumb = Thumb();
    const int32_t fromTop = CursorPosition().y - thumb.y;
    const bool onThumb = fromTop >= 0 && fromTop <= thumb.height;
    // A press beside the thumb takes it by its middle, and FollowPointer brings it under the
    // pointer at once.
    grabOffset_ = onThumb ? fromTop : thumb.height / 2;
    if (!onThumb) FollowPointer();
}

void NBScrollBar::FollowPointer() {
    const int32_t y = CursorPosition().y;
    // With a view of 200 and content of 800 the thumb is 50 long and travels 150. A pointer at
    // 100, holding it at 25, puts its top at 75 and the offset at 300.
    if (grabOffset_) ScrollTo(Geometry().OffsetAt(y - *grabOffset_));
    const KRRect thumb = Thumb();
    SetThumbHover(grabOffset_ || (y >= thumb.y && y <= thumb.Bottom()));
}

void NBScrollBar::SetThumbHover(bool hover) {
    // Pointer moves come in quick succession, so only a real change repaints.
    if (std::exchange(thumbHover_, hover) != hover) Repaint();
}
