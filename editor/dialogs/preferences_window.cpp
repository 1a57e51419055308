/*
 * Lets the user edit the presets path and a set of switches, working on copies held by the dialog.
 * The constructor takes the copies from the globals and the renderer, and the check boxes and path
 * buttons change only these. OK writes them back, first the editor's options and then the GPU's,
 * which may release the renderer's GL state and set it up again. CANCEL just closes, so the copies
 * are lost.
 */
#include "editor/dialogs/preferences_window.h"

#include "editor/browser/browser_window.h"
#include "editor/controls/check_box.h"
#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/popup_dialog.h"
#include "editor/main_window.h"
#include "editor/options.h"
#include "editor/panels/preview_window.h"
#include "framework/folder_picker.h"
#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "render/renderer.h"

namespace {

constexpr KRSize kDialogSize = {400, 310};

enum class PathButton : int32_t { Change, Reset };

std::string DefaultPresetsPath() {
    const std::wstring root = FindDataRoot("NimbrelDataPath", "");
    return WideToUtf8(JoinPath(root, ToWidePath("Korvane/Nimbrel/Nimbrel Presets")));
}

}  // namespace

NBPreferences::NBPreferences(KRObject* parent, NimbrelInterface& owner)
    : KRWindow(parent, {}, kDialogSize, "Preferences"),
      owner_(owner),
      presetsPath_(gPresetsPath),
      showAnimation_(gShowPreviewAnimation),
      defaultScreen_(gDefaultBlendScreen),
      useHostPicker_(gUseHostColorPicker),
      checkGpuErrors_(gRenderer->checkGpuErrors),
      disableGpu_(gRenderer->gpuDisabled) {
    CenterOnParent();
    AddButton<&NBPreferences::OnPathButton>(this, {100, 16, 55, 20}, "Change", PathButton::Change);
    AddButton<&NBPreferences::OnPathButton>(this, {170, 16, 55, 20}, "Reset", PathButton::Reset);
    AddCheckBoxes();
    AddButton<&NBPreferences::OnButton>(this, {170, kDialogSize.height - 38, 78, 32}, "OK", kOk);
    AddButton<&NBPreferences::OnButton>(this, {260, kDialogSize.height - 38, 78, 32}, "CANCEL", kCancel);
}

void NBPreferences::AddCheckBoxes() {
    KRPoint position = {20, 81};
    // Each box is bound to its member by address. The boxes are 25 pixels apart: the first is at
    // 81, the third at 131.
    const auto add = [&](const char* label, int32_t& value) {
        CreateChild<NBCheckBox>(this, &owner_, position, KRSize{210, 15}, label, &value);
        position.y += 25;
    };
    add("Reset windows", resetWindows_);
    add("Show animation in preview window", showAnimation_);
    add("Default blend mode to Screen", defaultScreen_);
    add("Use After Effects color picker", useHostPicker_);
    add("Check for GPU render errors", checkGpuErrors_);
    add("Disable GPU rendering", disableGpu_);
    // Offered only after a frame failure; otherwise reinitializeGpu_ stays 0.
    if (IsFrameFailure(gRenderer->status)) add("Reinitialize GPU", reinitializeGpu_);
}

void NBPreferences::ApplyEditorOptions() {
    gShowPreviewAnimation = showAnimation_;
    gDefaultBlendScreen = defaultScreen_;
    gUseHostColorPicker = useHostPicker_;
    // An unchanged path costs no reload.
    if (presetsPath_ != gPresetsPath) {
        gPresetsPath = Utf8Prefix(presetsPath_, kMaxPresetsPathBytes);
        owner_.Browser().Reload();
    }
    if (resetWindows_) owner_.ResetWindowLayout();
}

void NBPreferences::ApplyGpuOptions() {
    RendererState& renderer = *gRenderer;
    if (checkGpuErrors_ && !renderer.checkGpuErrors)
        ShowMessage(this, "Warning", "Please restart After Effects to enable GPU error checking.");
    renderer.checkGpuErrors = checkGpuErrors_;

    // The check box value is an int32_t; the cast makes any nonzero value count as true.
    const bool switched = renderer.gpuDisabled != static_cast<bool>(disableGpu_);
    // With error checking off, a self-test verdict does not stand, so the code goes past the early
    // return even if no box was changed.
    const bool verdictOverruled = IsSelfTestVerdict(renderer.status) && !checkGpuErrors_;
    if (!switched && !reinitializeGpu_ && !verdictOverruled) return;

    renderer.gpuDisabled = disableGpu_;
    // The preview must let go of the GPU before ReleaseGl takes the GL state away.
    owner_.Preview().StopUsingGpu();
    const RestoreGlContext hostContext;
    ReleaseGl(renderer);
    renderer.status = renderer.gpuDisabled ? GpuStatus::SwitchedOff : InitGl(renderer, owner_.InData());
    // Cleans up after a failed InitGl. When the GPU is switched off this is the second ReleaseGl
    // in a row, so that function must bear repeated calls.
    if (renderer.status != GpuStatus::Usable) ReleaseGl(renderer);
}

void NBPreferences::OnPaint() {
    KRPainter painter(this);
    const KRSize size = GetSize();
    painter.Fill(theme::kSurface);
    PaintFooter(painter, size, size.height - 49, theme::kFooter);
    painter.DrawTextAt("Presets path:", {20, 20}, theme::kLabelFont, theme::kWhite);
    // The clip ends at 75, which keeps a long path off the first check box at 81.
    painter.SetClip({20, 35, size.width - 30, 40});
    painter.DrawTextInRect(presetsPath_, {20, 40, size.width - 40, 40}, theme::kLabelFont, theme::kPathText);
}

void NBPreferences::OnPathButton(KRMouseKind kind) {
    if (kind != KRMouseKind::LeftDown) return;
    const std::string path = PathButton{lastSenderId} == PathButton::Reset
                                 ? DefaultPresetsPath()
                                 : BrowseForFolder(this, presetsPath_);
    // An empty result leaves the current path in place.
    if (!path.empty()) presetsPath_ = path;
    Repaint();
}

void NBPreferences::OnButton(KRMouseKind kind) {
    if (kind != KRMouseKind::LeftDown) return;
    if (lastSenderId == kCancel) return CloseWith(kCancel);
    // Both steps come before closing, since the GPU warning uses this window as its parent.
    ApplyEditorOptions();
    ApplyGpuOptions();
    CloseWith(kOk);
}
