// The application: its kind, its main window, its colour picker, and registering with it.
#include "host/host.h"
#include "host/services.h"

namespace standin {
namespace {

PF_Err PickColor(const char*, const PF_PixelFloat* color, PF_Boolean, PF_PixelFloat* picked) {
    const auto& pick = TheHost().pickColor;
    // With no picker set, or one that returns nothing, the dialog counts as cancelled and `picked`
    // is left unwritten.
    const auto choice = pick ? pick(*color) : std::nullopt;
    return choice ? Answer("PF_AppColorPickerDialog", picked, *choice) : PF_Interrupt_CANCEL;
}

const PF_AppSuite kAppSuite = {
    .PF_IsRenderEngine =
        [](PF_Boolean* answer) { return Answer("PF_IsRenderEngine", answer, TheHost().renderEngine); },
    .PF_InvalidateRect =
        [](PF_ContextH, const PF_Rect*) {
            // The rectangle is ignored, as nothing is redrawn here; the call only gives the ledger
            // its chance to make it fail.
            return TheLedger().Fails("PF_InvalidateRect") ? kRefused : PF_Err{PF_Err_NONE};
        },
    .PF_AppColorPickerDialog = PickColor,
};

const AEGP_UtilitySuite kUtilitySuite = {.AEGP_RegisterWithAEGP = [](void*, const char*, AEGP_PluginID* id) {
    return Answer("AEGP_RegisterWithAEGP", id, kPluginId);
}};

}  // namespace

PF_Err GetPlatformData(PF_ProgPtr, PF_PlatDataID, void* data) {
    // The kind of data asked for is ignored: the answer is the main window's handle, so `data`
    // must point to room for an HWND.
    return Answer("get_platform_data", static_cast<HWND*>(data), TheHost().mainWindow);
}

std::vector<OfferedSuite> AppSuites() {
    return {kAppSuite, kUtilitySuite};
}

}  // namespace standin
