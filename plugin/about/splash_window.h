// The splash picture, and the window that shows it while global setup starts the renderer.
#pragma once

#include "framework/painter.h"
#include "framework/window.h"

// What the splash and the About window share: the picture, with a plate of small print on it.
class SplashPictureWindow : public KRWindow {
protected:
    // Centred on its parent.
    SplashPictureWindow(KRObject* parent, std::string_view title);

    void PaintPicture(KRPainter& painter, KRRect plate) const;
    static void PaintFact(KRPainter& painter, std::string_view label, KRRect labelBox, std::string_view value,
                          int32_t valueX);

private:
    KRBitmap picture_;
};

// On the screen for as long as it lives.
class NimbrelInit final : public SplashPictureWindow {
public:
    explicit NimbrelInit(KRObject* parent);

    void OnPaint() override;
};
