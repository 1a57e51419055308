/*
 * Joins two number fields that edit a point's coordinates in place, with a comma between them and
 * an optional link box. The positions are worked out anew on each paint, since the fields change
 * width with their values; a field that resizes repaints its parent, which brings the layout up to
 * date. While there is a link, FollowLink runs at construction, after the box is toggled and
 * whenever the first number is stored.
 */
#include "editor/controls/float_pair.h"

#include "editor/panels/parameter_rules.h"
#include "editor/theme.h"
#include "framework/painter.h"

namespace {

constexpr uint8_t kFirstNumberDisabled = 1;
constexpr int32_t kGap = 8;
constexpr int32_t kPercentSignWidth = 10;

KRSize SizeFor(SliderDisplay display) {
    return {display == SliderDisplay::OneDecimal ? 85 : 130, NBControlFloat::kTypingSize.height};
}

}  // namespace

NBControlFloat2::NBControlFloat2(KRObject* parent, NimbrelInterface* owner, bool addToTabOrder,
                                 KRPoint position, float* x, float* y, NumberFormat format, uint8_t* state,
                                 int32_t* link)
    : NBControl(parent, owner, KRRect::At(position, SizeFor(format.display)), state),
      pointState_(state),
      link_(link),
      x_(x),
      y_(y),
      display_(format.display),
      first_(CreateChild<NBControlFloat>(this, owner, nullptr, addToTabOrder, KRPoint{0, 0}, x, format, state,
                                         kFirstNumberDisabled)),
      second_(CreateChild<NBControlFloat>(this, owner, nullptr, addToTabOrder, KRPoint{48, 0}, y, format,
                                          state, kSecondNumberDisabled)) {
    minimumSize = GetSize();
    if (link) {
        linkBox_ =
            CreateChild<NBCheckBox>(this, owner, KRPoint{100, 1}, NBCheckBox::kUsualSize, "", link, state);
        linkBox_->SetChangeHandler<&NBControlFloat2::OnLinkToggled>(this);
        // Hooked to onStore rather than the change handler, so KeepLink has run before the field
        // notifies or previews anything.
        first_->onStore = [this] { FollowLink(); };
        FollowLink();
    }
}

void NBControlFloat2::OnLinkToggled(int32_t, NBControl&) {
    FollowLink();
}

void NBControlFloat2::FollowLink() {
    // Reads through link_, so it may run only when a link was given; the constructor sets up its
    // callers under that condition.
    KeepLink(*x_, *y_, *link_ != 0, pointState_);
}

int32_t NBControlFloat2::RoomFor(const NBControlFloat& field, float value) const {
    // A field being typed in has a fixed width, whatever its value.
    if (field.IsTyping()) return NBControlFloat::kTypingSize.width;
    const int32_t digits = KRPainter::MeasureText(NumberFormat{}.Digits(value), theme::kLabelFont).width;
    return digits + (display_ == SliderDisplay::Percent ? kPercentSignWidth : 0);
}

void NBControlFloat2::PlaceParts() {
    // Digits 30 wide with a percent sign give 30 + 10 + 8 = 48 for the second field; while the
    // first is being typed in, 40 + 8 gives 48 too.
    const int32_t secondX = RoomFor(*first_, *x_) + kGap;
    second_->SetPosition({secondX, 0});
    if (linkBox_) linkBox_->SetPosition({secondX + RoomFor(*second_, *y_) + kGap, 0});
}

void NBControlFloat2::OnPaint() {
    // Must precede the comma, which is placed six pixels left of the second field.
    PlaceParts();
    KRPainter painter(this);
    painter.Fill(theme::kSurface);
    // Compares the whole byte instead of testing a bit, so any other state leaves the comma in its
    // usual colour.
    const bool disabled = pointState_ && *pointState_ == kParamDisabled;
    painter.DrawTextAt(",", second_->GetPosition() + KRPoint{-6, 2}, theme::kLabelFont,
                       disabled ? theme::kDisabledText : theme::kComma);
}
