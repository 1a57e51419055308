// What outlives the instances of the effect: from loading the plug-in to unloading it.
#include <optional>
#include <utility>

#include "editor/preferences_file.h"
#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "framework/thread.h"
#include "hostapi/suite.h"
#include "plugin/about/splash_window.h"
#include "plugin/commands.h"
#include "plugin/common/globals.h"
#include "plugin/common/product.h"
#include "plugin/crash_dump.h"
#include "plugin/setup_button.h"
#include "render/renderer.h"

namespace {

constexpr uint32_t kReleaseStage = 3;
// The build number has the nine lowest bits, so it must stay under 512, and the minor version has
// the four bits from 15, so it must stay under 16; larger values would run into the next field.
// Version 2.3, build 7 gives 1048576 + 98304 + 1536 + 7 = 1148423.
constexpr uint32_t kEffectVersion =
    kMajorVersion << 19 | kMinorVersion << 15 | kReleaseStage << 9 | kBuildNumber;

// The effect's resource has to declare the same flags, or the host reports a mismatch.
constexpr PF_OutFlags kOutFlags = PF_OutFlag_WIDE_TIME_INPUT | PF_OutFlag_NON_PARAM_VARY |
                                  PF_OutFlag_PIX_INDEPENDENT | PF_OutFlag_CUSTOM_UI |
                                  PF_OutFlag_DEEP_COLOR_AWARE | PF_OutFlag_SEND_UPDATE_PARAMS_UI;
constexpr PF_OutFlags2 kOutFlags2 =
    PF_OutFlag2_SUPPORTS_QUERY_DYNAMIC_FLAGS | PF_OutFlag2_I_USE_3D_CAMERA | PF_OutFlag2_I_USE_3D_LIGHTS |
    PF_OutFlag2_PARAM_GROUP_START_COLLAPSED_FLAG | PF_OutFlag2_SUPPORTS_SMART_RENDER |
    PF_OutFlag2_FLOAT_COLOR_AWARE | PF_OutFlag2_SUPPORTS_THREADED_RENDERING |
    PF_OutFlag2_MUTABLE_RENDER_SEQUENCE_DATA_SLOWER;

void RegisterWithHost(const PF_InData& in) {
    const Suite<AEGP_UtilitySuite> utility(in);
    gPluginId = Ask<AEGP_PluginID>(utility->AEGP_RegisterWithAEGP, nullptr, kProductName);
}

bool IsRenderEngine(const PF_InData& in) {
    return Ask<PF_Boolean>(Suite<PF_AppSuite>(in)->PF_IsRenderEngine);
}

void PrepareDataFolder() {
    const std::wstring root = FindDataRoot("NimbrelDataPath", "");
    const std::wstring folder = JoinPath(JoinPath(root, Utf8ToWide(kMakerName)), Utf8ToWide(kProductName));
    CreateDirectories(folder);
    gDataPath = WideToUtf8(folder);
}

// Without a device the resolution keeps the value it had.
void MeasureScreen() {
    const HDC device = GetDC(gHostMainWindow);
    if (!device) return;
    gScreenDpi = {GetDeviceCaps(device, LOGPIXELSX), GetDeviceCaps(device, LOGPIXELSY)};
    ReleaseDC(gHostMainWindow, device);
}

void StartRenderer(const PF_InData& in) {
    // A repeated set-up keeps the renderer it finds and does not read the preferences again.
    if (gRenderer) return;
    gRenderer = new RendererState;
    ReadGlobalPreferences();
    Check(InitRenderer(in, gDataPath));
}

}  // namespace

void GlobalSetup(PF_InData& in, PF_OutData& out) {
    out.my_version = kEffectVersion;
    out.out_flags |= kOutFlags;
    out.out_flags2 |= kOutFlags2;
    KRThread::crashFilter = ThreadCrashFilter;

    RegisterWithHost(in);
    const bool hasUser = !IsRenderEngine(in);
    PrepareDataFolder();
    // Comes before the screen is measured and the splash is made, as both use gHostMainWindow.
    RefreshHostMainWindow(in);
    MeasureScreen();

    KRWindow hostWindow(gHostMainWindow);
    // Stays up while the renderer starts and goes when the function ends, ahead of hostWindow,
    // which it was given a pointer to. A render engine gets no splash.
    std::optional<NimbrelInit> splash;
    if (hasUser) splash.emplace(&hostWindow);
    StartRenderer(in);
}

void GlobalSetdown(PF_InData& in) {
    ReleaseSetupButtonImage(in);
    if (!gRenderer) return;
    ShutdownRenderer();
    // The pointer is cleared as well, so a second set-down returns early and a later set-up makes
    // a new renderer.
    delete std::exchange(gRenderer, nullptr);
}
