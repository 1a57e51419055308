// A swatch that opens the colour dialog, ours or the host's.
#pragma once

#include "editor/controls/control.h"

// It can be clicked even while disabled. It reports a change before the pick, so that its panel can
// switch the colour on, and again after a pick that was cancelled.
class NBColorPicker : public NBControl {
public:
    NBColorPicker(KRObject* parent, NimbrelInterface& owner, KRPoint position, KRSize size, ColorValue* value,
                  const uint8_t* state = nullptr);

    bool Cancelled() const { return cancelled_; }

    bool IsStale() const override { return Color() != paintedColor_; }
    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;

private:
    KRColor Color() const { return {value_->red, value_->green, value_->blue}; }
    void Pick();
    bool PickWithHost();
    bool PickWithDialog();

    ColorValue* const value_;
    KRColor paintedColor_ = Color();
    bool cancelled_ = false;
};
