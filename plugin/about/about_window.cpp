/*
 * Shows the About window over the host's main window, and the System Info window after it if the
 * user asks. ShowAbout refreshes the host's window handle before wrapping it as the parent, then
 * stays in the modal loop. A mouse press on the window closes it, while the button's handler
 * closes it and runs the next window itself.
 */
#include "plugin/about/about_window.h"

#include "editor/controls/system_button.h"
#include "framework/cursor.h"
#include "plugin/about/splash_window.h"
#include "plugin/about/system_info.h"
#include "plugin/common/globals.h"

namespace {

class NimbrelAbout final : public SplashPictureWindow {
public:
    explicit NimbrelAbout(KRObject* parent) : SplashPictureWindow(parent, "Nimbrel About") {
        CreateChild<NBSystemButton>(this, KRPoint{50, 321}, KRSize{70, 22}, "More Info")
            ->SetMouseHandler<&NimbrelAbout::OnMoreInfo>(this);
    }

    void OnPaint() override {
        KRPainter painter(this);
        PaintPicture(painter, {10, 280, 150, 70});
        PaintFact(painter, "Build", {15, 287, 50, 50}, VersionText(), 70);
        PaintFact(painter, "GPU", {15, 300, 50, 50}, GpuStateText(CurrentGpu().status), 70);
    }

    void OnMouse(KRMouseKind kind) override {
        // Relies on the enumerators from LeftDown to MiddleDoubleClick being contiguous and
        // holding the button presses.
        if (kind >= KRMouseKind::LeftDown && kind <= KRMouseKind::MiddleDoubleClick) Close();
    }

private:
    void OnMoreInfo(KRMouseKind kind) {
        if (!IsLeftPress(kind)) return;
        SetCursorKind(KRCursor::Wait);
        // Built on this window's parent, because this window closes before the new one runs.
        // Gathering the facts happens in this constructor, hence the wait cursor around it.
        SystemInfo info(parent);
        SetCursorKind(KRCursor::Arrow);
        Close();
        info.RunModal();
    }
};

}  // namespace

PF_Err ShowAbout(const PF_InData& in) {
    RefreshHostMainWindow(in);
    KRWindow host(gHostMainWindow);
    NimbrelAbout(&host).RunModal();
    return PF_Err_NONE;
}
