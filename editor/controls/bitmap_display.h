// Shows a bitmap that its parent owns.
#pragma once

#include "framework/painter.h"
#include "framework/panel.h"

// Draws straight from a bitmap it holds by reference, so the bitmap must outlive the panel and
// stay in place.
class NBBitmapDisplay : public KRPanel {
public:
    NBBitmapDisplay(KRObject* parent, KRPoint position, KRSize size, const KRBitmap& bitmap)
        : KRPanel(parent, position, size), bitmap_(bitmap) {}

    void OnPaint() override { KRPainter(this).DrawImage(bitmap_); }

private:
    const KRBitmap& bitmap_;
};
