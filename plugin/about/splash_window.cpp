/*
 * Draws the splash picture and the small print on it. The base class decodes the embedded picture
 * once, on construction, and centres the window; derived windows paint the picture and plate first
 * and the texts after, as the picture would cover them otherwise.
 */
#include "plugin/about/splash_window.h"

#include "editor/theme.h"
#include "plugin/about/system_report.h"
#include "plugin/common/product.h"

namespace {

constexpr uint8_t kSplashPng[] = {
#embed "art/about/splash.png"
};
constexpr KRSize kSplashSize{640, 360};

}  // namespace

SplashPictureWindow::SplashPictureWindow(KRObject* parent, std::string_view title)
    : KRWindow(parent, {}, kSplashSize, title, KRWindowFlags::Popup),
      picture_(LoadBitmapFromMemory(kSplashPng)) {
    CenterOnParent();
}

void SplashPictureWindow::PaintPicture(KRPainter& painter, KRRect plate) const {
    painter.DrawImage(picture_);
    painter.DrawBox(plate, theme::kPlate, theme::kPlateOutline);
}

// The label ends at the right edge of its box and the value starts at valueX on the same line. For
// the splash, the box ends at 15 + 62 = 77 and the value starts at 85.
void SplashPictureWindow::PaintFact(KRPainter& painter, std::string_view label, KRRect labelBox,
                                    std::string_view value, int32_t valueX) {
    painter.DrawTextInRect(label, labelBox, theme::kBoldLabelFont, theme::kDialogText, KRAlign::Right);
    painter.DrawTextAt(value, {valueX, labelBox.y}, theme::kLabelFont, theme::kWhite);
}

NimbrelInit::NimbrelInit(KRObject* parent) : SplashPictureWindow(parent, kProductName) {
    // Shown from the constructor, as this window is not run modally.
    Show(true);
}

void NimbrelInit::OnPaint() {
    KRPainter painter(this);
    PaintPicture(painter, {10, 305, 150, 45});
    PaintFact(painter, "Build", {15, 330, 62, 50}, VersionText(), 85);
    painter.DrawTextInRect("Initializing", {15, 312, 140, 50}, theme::kBoldLabelFont, theme::kWhite,
                           KRAlign::Center);
}
