/*
 * Shows a colour stored elsewhere and lets a click replace it through the host's picker or the
 * editor's own dialog. Pick runs the whole exchange: it notifies the handler, waits for the chosen
 * picker, notifies again if that was cancelled, and tells the editor last. OnPaint remembers the
 * colour it drew, and IsStale compares against that.
 */
#include "editor/controls/color_picker.h"

#include <algorithm>

#include "editor/dialogs/color_dialog.h"
#include "editor/main_window.h"
#include "editor/options.h"
#include "editor/theme.h"
#include "framework/painter.h"
#include "framework/system/owners.h"
#include "hostapi/suite.h"

namespace {

float ToChannel(uint8_t byte) {
    return byte * (1.0f / 255);
}

uint8_t ToByte(float channel) {
    // Cuts off rather than rounds: 0.5 gives 127. Channels above 1 become 255; negative ones and
    // NaN fail the comparison and become 0.
    return channel > 0 ? static_cast<uint8_t>(std::min(channel * 255, 255.0f)) : 0;
}

}  // namespace

NBColorPicker::NBColorPicker(KRObject* parent, NimbrelInterface& owner, KRPoint position, KRSize size,
                             ColorValue* value, const uint8_t* state)
    : NBControl(parent, &owner, KRRect::At(position, size), state), value_(value) {}

void NBColorPicker::OnPaint() {
    const auto [width, height] = GetSize();
    paintedColor_ = Color();
    KRPainter painter(this);
    painter.FillGradient({0, 0, width, height}, theme::kSwatchRimTop, theme::kSwatchRimBottom);
    painter.DrawLine({0, height - 1}, {width - 1, height - 1}, theme::kSwatchFoot);
    painter.DrawBox({2, 2, width - 4, height - 5}, paintedColor_,
                    hovering ? theme::kHoverFrame : theme::kBlack);
    painter.DrawLine({3, 3}, {width - 4, 3}, theme::kSwatchGloss);
    if (!IsDisabled()) return;
    // Centres a square as high as the swatch: at 40 by 20 the slash runs from (10, 0) to (30, 20),
    // over a black copy one pixel lower.
    const int32_t left = (width - height) / 2;
    painter.DrawLine({left, 1}, {left + height, height + 1}, theme::kBlack, 2);
    painter.DrawLine({left, 0}, {left + height, height}, theme::kSwatchSlash, 2);
}

void NBColorPicker::OnMouse(KRMouseKind kind) {
    RepaintOnHover(kind);
    if (kind == KRMouseKind::LeftDown) Pick();
}

void NBColorPicker::Pick() {
    // Must be cleared before the first notification, because the handler tells the two calls apart
    // by Cancelled().
    cancelled_ = false;
    NotifyChange();
    cancelled_ = !(gUseHostColorPicker ? PickWithHost() : PickWithDialog());
    if (cancelled_) NotifyChange();
    // A cancelled pick is refreshed but not recorded.
    owner_->DocumentChanged(cancelled_ ? Change::Refresh : Change::Record);
}

bool NBColorPicker::PickWithHost() {
    const Suite<PF_AppSuite> app(owner_->InData());
    // Without the host's suite the editor's own dialog steps in, so the click still opens a
    // picker.
    if (!app) return PickWithDialog();

    owner_->Enable(false);
    // Runs on both ways out below, so a cancelled or failed dialog can't leave the editor
    // disabled.
    const ScopeExit reenable([this] {
        owner_->Enable(true);
        // The host's dialog has had its way with the host's window, which stays disabled under the editor.
        if (KRObject* hostWindow = owner_->parent) {
            hostWindow->Enable(true);
            hostWindow->Enable(false);
        }
    });
    const PF_PixelFloat color = {.alpha = 1,
                                 .red = ToChannel(value_->red),
                                 .green = ToChannel(value_->green),
                                 .blue = ToChannel(value_->blue)};
    PF_PixelFloat picked = color;
    // A nonzero result means an error or a cancel, and returns before the stored colour is
    // touched. On success the enabled flag is carried over as it is now, which keeps what the
    // handler set before the pick.
    if (app->PF_AppColorPickerDialog("Color", &color, /*convertFromWorkingSpace=*/false, &picked))
        return false;
    *value_ = {ToByte(picked.red), ToByte(picked.green), ToByte(picked.blue), 0, value_->enabled};
    return true;
}

bool NBColorPicker::PickWithDialog() {
    return NBColorDialog(this, *owner_, *value_).RunModal() == NBColorDialog::kKept;
}
