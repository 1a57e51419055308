// A button made of three pictures. What a click does is up to its mouse handler.
#pragma once

#include "editor/controls/interfaces.h"
#include "editor/icons.h"
#include "framework/panel.h"

struct NBButtonImages {
    Icon normal, pressed, hover;
};

class NBButton : public KRPanel {
public:
    // As large as its normal picture. `background` may be null.
    NBButton(KRObject* parent, NBParent* background, KRPoint position, NBButtonImages images);

    // A toggled button keeps showing its pressed picture.
    void SetToggled(bool toggled);

    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;

private:
    NBParent* const background_;
    const KRBitmap normalImage_, hoverImage_, pressedImage_;
    bool pressed_ = false;
    bool toggled_ = false;
};
