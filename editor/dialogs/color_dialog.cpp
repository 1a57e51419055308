/*
 * Edits a colour in three ways that have to agree: dragging in the square or hue bar, typing
 * channels, and typing a hexadecimal number. DragTo changes hsv_ and derives the fields and the
 * parameter from it. Typing is noticed by a timer, whose PickUpTypedColor compares the fields with
 * the parameter and derives hsv_ from the one that differs. Both write the parameter at once and
 * have it previewed. OK takes in what is still being typed, and CANCEL stores the initial colour.
 */
#include "editor/dialogs/color_dialog.h"

#include <algorithm>

#include "editor/controls/float_control.h"
#include "editor/dialogs/dialog_parts.h"
#include "editor/main_window.h"

namespace {

constexpr KRRect kSquare = {7, 7, 256, 256};
constexpr KRRect kHueBar = {272, 7, 20, 256};
constexpr KRRect kCurrentSwatch = {302, 7, 76, 35};
constexpr KRRect kInitialSwatch = {302, 42, 76, 35};
constexpr KRRect kHexField = {320, 160, 50, 16};
constexpr int kHexDigits = 6;

constexpr struct {
    const char* label;
    KRPoint position;
} kChannelFields[] = {{"R:", {325, 90}}, {"G:", {325, 110}}, {"B:", {325, 130}}};

constexpr uint32_t kWatchIntervalMs = 25;

// How far along a side of the square, or down the hue bar, a pixel is: 0 to 1.
float FractionAt(int pixel) {
    // Dividing by 255 makes the last of 256 pixels exactly 1. The clamp matters during a drag,
    // when the pointer may be outside the area.
    return std::clamp(static_cast<float>(pixel) / 255, 0.0f, 1.0f);
}

int PixelAt(float fraction) {
    return static_cast<int>(255 * fraction);
}

float HueAt(int row) {
    // The top row is 360 and the bottom row 0, both of them red.
    return 360 * (1 - FractionAt(row));
}

KRColor Opaque(ColorValue color) {
    return {color.red, color.green, color.blue};
}

uint32_t PixelOf(Hsv color) {
    return Opaque(ToColorValue(HsvToRgb(color))).Argb();
}

// The state of the colour's check box is not the dialog's business.
bool SameBytes(ColorValue a, ColorValue b) {
    return Opaque(a) == Opaque(b) && a.spare == b.spare;
}

KRRect WithBorder(KRRect rect, int border) {
    return {rect.x - border, rect.y - border, rect.width + 2 * border, rect.height + 2 * border};
}

}  // namespace

NBColorDialog::NBColorDialog(KRObject* parent, NimbrelInterface& owner, ColorValue& value)
    : KRWindow(parent, {}, {385, 270}, "Color"),
      owner_(owner),
      value_(value),
      initialColor_(value),
      hsv_(RgbToHsv(ToUnitRgb(value))),
      hueBar_(CreateBlankBitmap(kHueBar.Size())),
      square_(CreateBlankBitmap(kSquare.Size())) {
    // The button ids double as the dialog's results; OnButton passes them to CloseWith.
    AddButton<&NBColorDialog::OnButton>(this, {300, 230, 80, 35}, "OK", kKept);
    AddButton<&NBColorDialog::OnButton>(this, {300, 190, 80, 35}, "CANCEL", kRestored);

    // The channels start at 0, and without this the first timer tick would take black for a typed
    // colour.
    SetFields(value);
    for (size_t i = 0; i < channels_.size(); ++i) {
        // Each field edits its element of channels_ in place, which is where FieldsColor reads it.
        channelFields_[i] = CreateChild<NBControlFloat>(
            this, nullptr, static_cast<NBParent*>(this), /*addToTabOrder=*/false, kChannelFields[i].position,
            &channels_[i], NumberFormat{0, 255, SliderDisplay::Whole});
    }
    hexEdit_ = CreateChild<NBTextControl>(this, static_cast<NBTextClient*>(this), kHexField.Position(),
                                          kHexField.Size(), FormatHexColor(value), kHexDigits);
    CenterOnParent();

    // The bar is the same for every colour and is filled once; the square depends on the hue and
    // is refilled by ShowChange.
    hueBar_.EditRows(
        [](int y, std::span<uint32_t> row) { std::ranges::fill(row, PixelOf({HueAt(y), 1, 1})); });
    FillGradients();
    // Started last, since a tick reads the channels and the hexadecimal box.
    watchTimer_.Start(kWatchIntervalMs);
}

ColorValue NBColorDialog::FieldsColor() const {
    const auto [red, green, blue] = channels_;
    return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

void NBColorDialog::SetFields(ColorValue color) {
    channels_ = {static_cast<float>(color.red), static_cast<float>(color.green),
                 static_cast<float>(color.blue)};
}

void NBColorDialog::Store(ColorValue color) {
    // `enabled` is kept from the parameter, and `spare` gets its default, as in the colours read
    // from the fields, so that SameBytes finds them equal afterwards.
    value_ = {.red = color.red, .green = color.green, .blue = color.blue, .enabled = value_.enabled};
}

void NBColorDialog::ShowChange() {
    FillGradients();
    owner_.DocumentChanged(Change::Preview);
    RepaintNow();
}

void NBColorDialog::FillGradients() {
    // Saturation grows to the right and value upwards, so the top right corner is the pure hue and
    // the bottom row is black.
    square_.EditRows([this](int y, std::span<uint32_t> row) {
        for (int x = 0; x < std::ssize(row); ++x)
            row[x] = PixelOf({hsv_.hue, FractionAt(x), 1 - FractionAt(y)});
    });
}

void NBColorDialog::DragTo(KRPoint point) {
    // The area pressed first decides, so a drag from the hue bar goes on changing the hue when the
    // pointer strays over the square.
    if (dragMode_ == DragMode::HueBar) {
        hsv_.hue = HueAt(point.y - kHueBar.y);
    } else {
        hsv_.saturation = FractionAt(point.x - kSquare.x);
        hsv_.value = 1 - FractionAt(point.y - kSquare.y);
    }
    const ColorValue color = ToColorValue(HsvToRgb(hsv_));
    // Fields, hexadecimal text and parameter must all change together, or the next tick would take
    // an old text for a typed colour and undo the drag. hsv_ is not computed back from the bytes,
    // so the hue survives a drag through grey.
    SetFields(color);
    hexEdit_->SetText(FormatHexColor(color));
    Store(color);
    ShowChange();
}

// Whichever of the numeric fields and the hexadecimal one differs from the parameter has been edited.
void NBColorDialog::PickUpTypedColor() {
    ColorValue color = FieldsColor();
    // The numeric fields come first: if both they and the hexadecimal text differ, the latter is
    // overwritten.
    if (SameBytes(color, value_)) {
        // A half-typed number counts already: "FF" is 0000FF. The box keeps its text as typed,
        // since rewriting it would disturb the typing.
        color = ParseHexColor(hexEdit_->GetText());
        if (SameBytes(color, value_)) return;
        SetFields(color);
    } else {
        hexEdit_->SetText(FormatHexColor(color));
    }
    Store(color);
    hsv_ = RgbToHsv(ToUnitRgb(color));
    ShowChange();
}

void NBColorDialog::CommitTyping() {
    // A number still being typed reaches channels_ only when its field commits it, so this
    // precedes the comparison.
    for (NBControlFloat* field : channelFields_) field->CommitTypedValue(/*apply=*/true);
    PickUpTypedColor();
}

void NBColorDialog::OnPaint() {
    KRPainter painter(this);
    painter.Fill(theme::kDialogSurface);
    PaintFields(painter);

    // All borders are painted before any contents. The two swatches touch, and the lower one's
    // border would otherwise cover the last two rows of the upper one.
    for (const KRRect area : {kCurrentSwatch, kInitialSwatch, kSquare, kHueBar})
        painter.FillRect(WithBorder(area, 2), theme::kBlack);
    painter.FillRect(kCurrentSwatch, Opaque(value_));
    painter.FillRect(kInitialSwatch, Opaque(initialColor_));
    painter.DrawImage(square_, kSquare.Position());
    painter.DrawImage(hueBar_, kHueBar.Position());
    PaintMarkers(painter);
}

void NBColorDialog::PaintFields(KRPainter& painter) const {
    for (const auto& [label, position] : kChannelFields)
        painter.DrawTextAt(label, position + KRPoint{-15, 2}, theme::kLabelFont, theme::kWhite);
    painter.DrawTextAt("#", kHexField.Position() - KRPoint{12, 0}, theme::kLabelFont, theme::kWhite);
    painter.DrawBox(WithBorder(kHexField, 2), theme::kBlack, theme::kFieldFrame);
}

void NBColorDialog::PaintMarkers(KRPainter& painter) const {
    // The frame overhangs the bar by 4 pixels on both sides. A hue of 180 puts its top at 6 + 127
    // = 133.
    painter.DrawRect({268, 6 + PixelAt(1 - hsv_.hue / 360), 28, 5}, theme::kBlack, 2);
    // The circle is 10 wide and starts 5 before the square's origin of 7, so its centre lies on
    // the chosen pixel. It turns white on the darker half to stay visible.
    painter.DrawEllipse({2 + PixelAt(hsv_.saturation), 2 + PixelAt(1 - hsv_.value), 10, 10},
                        hsv_.value < 0.5f ? theme::kWhite : theme::kBlack, 2);
}

void NBColorDialog::PaintChildBackground(KRPainter& painter, KRPoint /*position*/, KRSize size) {
    painter.FillRect(KRRect::At({}, size), theme::kDialogSurface);
}

void NBColorDialog::OnMouse(KRMouseKind kind) {
    if (kind == KRMouseKind::LeftUp)
        ReleaseMouse();
    else if (HasCapture() && (kind == KRMouseKind::Move || IsLeftPress(kind)))
        DragTo(CursorPosition());
    else if (IsLeftPress(kind))
        OnPress(CursorPosition());
}

void NBColorDialog::OnPress(KRPoint point) {
    if (kInitialSwatch.Contains(point)) {
        // Setting the fields is enough: the next tick finds them different from the parameter and
        // updates the rest as if they had been typed.
        SetFields(initialColor_);
        Repaint();
    } else if (kHueBar.Contains(point) || kSquare.Contains(point)) {
        dragMode_ = kHueBar.Contains(point) ? DragMode::HueBar : DragMode::Square;
        CaptureMouse();
        // A press picks the colour under it without waiting for a move.
        DragTo(point);
    }
}

void NBColorDialog::OnTimer(uint32_t /*value*/) {
    PickUpTypedColor();
}

bool NBColorDialog::OnTextChar(wchar_t character) {
    // Refuses the letters that are no hexadecimal digits. Everything else goes through, including
    // control characters such as backspace; ParseHexColor copes with the rest.
    return !(character >= L'G' && character <= L'Z') && !(character >= L'g' && character <= L'z');
}

void NBColorDialog::OnButton(KRMouseKind kind) {
    if (kind != KRMouseKind::LeftDown) return;
    const int32_t result = lastSenderId;
    // After CANCEL the fields still hold the edited colour, and a late tick would store it again.
    watchTimer_.Stop();
    if (result == kKept)
        CommitTyping();
    else
        Store(initialColor_);
    CloseWith(result);
}

bool NBColorDialog::CanClose() {
    CommitTyping();
    return true;
}
