// The editor's own colour picker. It edits a parameter live, so the flare shows the colour being picked.
#pragma once

#include <array>

#include "editor/controls/interfaces.h"
#include "editor/controls/text_control.h"
#include "editor/dialogs/color_math.h"
#include "flare/parameter.h"
#include "framework/timer.h"
#include "framework/window.h"

class NBControlFloat;
class NimbrelInterface;

class NBColorDialog : public KRWindow, private NBParent, private NBTextClient {
public:
    // The results, the other way round from every other dialog's: closing the window by its frame keeps
    // the colour, and only CANCEL puts the first one back.
    static constexpr int32_t kRestored = 0;
    static constexpr int32_t kKept = 1;

    NBColorDialog(KRObject* parent, NimbrelInterface& owner, ColorValue& value);

private:
    enum class DragMode { HueBar, Square };

    ColorValue FieldsColor() const;
    void SetFields(ColorValue color);
    void Store(ColorValue color);
    void ShowChange();
    void FillGradients();
    void DragTo(KRPoint point);
    void PickUpTypedColor();
    void CommitTyping();

    void OnPaint() override;
    void PaintFields(KRPainter& painter) const;
    void PaintMarkers(KRPainter& painter) const;
    void PaintChildBackground(KRPainter& painter, KRPoint position, KRSize size) override;
    void OnMouse(KRMouseKind kind) override;
    void OnPress(KRPoint point);
    void OnTimer(uint32_t value) override;
    bool OnTextChar(wchar_t character) override;
    void OnButton(KRMouseKind kind);
    bool CanClose() override;

    NimbrelInterface& owner_;
    ColorValue& value_;
    const ColorValue initialColor_;

    std::array<float, 3> channels_{};  // red, green and blue from 0 to 255, as their fields edit them
    std::array<NBControlFloat*, 3> channelFields_{};
    NBTextControl* hexEdit_;
    Hsv hsv_;  // kept apart, since a grey has no hue and black no saturation

    KRBitmap hueBar_;
    KRBitmap square_;
    DragMode dragMode_ = DragMode::HueBar;
    KRTimer watchTimer_{this};  // the fields tell nobody when they change
};
