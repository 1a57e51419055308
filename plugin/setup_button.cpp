/*
 * Draws the setup button and turns a completed click on it into the editor dialog. A draw event
 * builds a ButtonPainter for that one event, which paints the image and, while the button is
 * pressed, an outline. A click marks the button pressed and asks for drag events; the last of
 * these clears the mark and runs DoDialog. The image and the pressed mark are globals, so all
 * instances share them, and the image is kept from the first draw until ReleaseSetupButtonImage.
 */
#include "plugin/setup_button.h"

#include <algorithm>
#include <vector>

#include "framework/bitmap.h"
#include "hostapi/suite.h"
#include "plugin/common/param_ids.h"
#include "plugin/dialog.h"

namespace {

constexpr KRSize kButtonSize = {kSetupButtonWidth, kSetupButtonHeight};
constexpr uint8_t kButtonPng[] = {
#embed "art/plugin/setup_button.png"
};

DRAWBOT_ImageRef gSetupButtonImage = nullptr;  // made when first drawn
bool gSetupButtonPressed = false;

class ButtonPainter {
public:
    ButtonPainter(const PF_InData& in, const PF_EventExtra& event)
        : in_(in),
          drawbot_(in),
          suppliers_(in),
          surfaces_(in),
          origin_{.x = static_cast<float>(event.effect_win.current_frame.left),
                  .y = static_cast<float>(event.effect_win.current_frame.top)} {
        // The drawing reference belongs to this event's context, so supplier_ and surface_ must
        // not be kept for a later event.
        const auto drawing =
            Ask<DRAWBOT_DrawRef>(Suite<PF_EffectCustomUISuite>(in)->PF_GetDrawingReference, event.contextH);
        supplier_ = Ask<DRAWBOT_SupplierRef>(drawbot_->GetSupplier, drawing);
        surface_ = Ask<DRAWBOT_SurfaceRef>(drawbot_->GetSurface, drawing);
    }

    void Paint() const {
        if (!gSetupButtonImage) gSetupButtonImage = MakeImage();
        Check(surfaces_->DrawImage(surface_, gSetupButtonImage, &origin_, 1));
        if (gSetupButtonPressed) DrawOutline();
    }

private:
    DRAWBOT_ImageRef MakeImage() const {
        const auto [width, height] = kButtonSize;
        std::vector<uint32_t> pixels;
        // Rows are appended one after another, which gives the tightly packed buffer that the row
        // size passed below describes.
        LoadBitmapFromMemory(kButtonPng).EditRows([&pixels](int, std::span<uint32_t> row) {
            pixels.insert(pixels.end(), row.begin(), row.end());
        });
        // Also cuts any surplus, so the buffer holds exactly the pixels that the image is told to
        // read.
        pixels.resize(width * height);  // black, should the picture not decode
        return Ask<DRAWBOT_ImageRef>(suppliers_->NewImageFromBuffer, supplier_, width, height,
                                     width * int{sizeof pixels[0]}, kDRAWBOT_PixelLayout_32BGR,
                                     pixels.data());
    }

    void DrawOutline() const {
        constexpr DRAWBOT_ColorRGBA kWhite = {.red = 1, .green = 1, .blue = 1, .alpha = 1};
        // A stroke one unit wide lies half to each side of its path. Moved in by half a pixel it
        // fills whole pixels: from x 10 with width 100, the path runs from 10.5 to 109.5 and the
        // stroke covers 10 to 110.
        const DRAWBOT_RectF32 outline = {.left = origin_.x + 0.5f,
                                         .top = origin_.y + 0.5f,
                                         .width = kButtonSize.width - 1,
                                         .height = kButtonSize.height - 1};
        Check(surfaces_->SetAntiAliasPolicy(surface_, kDRAWBOT_AntiAliasPolicy_None));
        const auto pen = Ask<DRAWBOT_PenRef>(suppliers_->NewPen, supplier_, &kWhite, 1.0f);
        // Borrowed at once, so that the pen is released even if making or stroking the path
        // throws.
        const Loan penLoan = Borrow(pen);
        const auto path = Ask<DRAWBOT_PathRef>(suppliers_->NewPath, supplier_);
        const Loan pathLoan = Borrow(path);
        Check(Suite<DRAWBOT_PathSuite>(in_)->AddRect(path, &outline));
        Check(surfaces_->StrokePath(surface_, pen, path));
    }

    // Returns a loan that releases a pen or path when it ends. It copies the function pointer and
    // the object, so it does not refer back to the painter.
    Loan Borrow(void* object) const {
        return Loan([release = suppliers_->ReleaseObject, object] {
            release(static_cast<DRAWBOT_ObjectRef>(object));
        });
    }

    const PF_InData& in_;
    const Suite<DRAWBOT_DrawbotSuite> drawbot_;
    const Suite<DRAWBOT_SupplierSuite> suppliers_;
    const Suite<DRAWBOT_SurfaceSuite> surfaces_;
    const DRAWBOT_PointF32 origin_;
    DRAWBOT_SupplierRef supplier_;
    DRAWBOT_SurfaceRef surface_;
};

void SetPressed(const PF_InData& in, const PF_EventExtra& event, bool pressed) {
    gSetupButtonPressed = pressed;
    // Invalidating the frame brings a draw event that shows the new state. Without the suite the
    // state still changes, but no repaint is requested.
    if (const Suite<PF_AppSuite> app(in); app)
        app->PF_InvalidateRect(event.contextH, &event.effect_win.current_frame);
}

}  // namespace

PF_Err HandleEvent(const PF_InData& in, PF_EventExtra& event) {
    PF_Err writeBackError = PF_Err_NONE;
    switch (event.e_type) {
    case PF_Event_DRAW:
        // A failed draw is swallowed here, and the event still counts as handled.
        CatchHostError([&] { ButtonPainter(in, event).Paint(); });
        event.evt_out_flags = PF_EO_HANDLED_EVENT;
        break;
    case PF_Event_DO_CLICK:
        SetPressed(in, event, /*pressed=*/true);
        event.evt_out_flags = PF_EO_HANDLED_EVENT;
        // Without this the host sends no drag events, and the release that opens the dialog would
        // go unnoticed.
        event.u.do_click.send_drag = true;
        break;
    case PF_Event_DRAG:
        // Drag events use the click's part of the union. Until the last one there is nothing to do
        // but claim the event.
        if (!event.u.do_click.last_time) {
            event.evt_out_flags = PF_EO_HANDLED_EVENT;
            break;
        }
        // Cleared before the dialog runs, so an error in there cannot leave the button pressed.
        SetPressed(in, event, /*pressed=*/false);
        event.evt_out_flags |= PF_EO_UPDATE_NOW;
        // A host error thrown inside leaves writeBackError at none; what DoDialog returns is all
        // that reaches the host.
        CatchHostError([&] { writeBackError = DoDialog(in); });
        break;
    }
    return writeBackError;
}

void ReleaseSetupButtonImage(const PF_InData& in) {
    // The global is emptied first, so a second call does nothing and a later draw would make a new
    // image.
    const auto image = reinterpret_cast<DRAWBOT_ObjectRef>(std::exchange(gSetupButtonImage, nullptr));
    if (!image) return;
    if (const Suite<DRAWBOT_SupplierSuite> suppliers(in); suppliers) suppliers->ReleaseObject(image);
}
