#include "plugin/dialog.h"

#include <deque>

#include "editor/main_window.h"
#include "editor/panels/preview_window.h"
#include "framework/system/owners.h"
#include "plugin/common/effect_site.h"
#include "plugin/common/globals.h"
#include "plugin/common/param_values.h"
#include "plugin/flare_data.h"
#include "plugin/host_lock.h"
#include "render/renderer.h"

namespace {

// An item as the host renders it at one time: 8 bits a channel, at full resolution.
class RenderedItem {
public:
    RenderedItem(const PF_InData& in, AEGP_ItemH item, A_Time time) : optionsSuite_(in), renderSuite_(in) {
        const auto options = Ask<AEGP_RenderOptionsH>(optionsSuite_->AEGP_NewFromItem, gPluginId, item);
        optionsLoan_ = Loan([dispose = optionsSuite_->AEGP_Dispose, options] { dispose(options); });
        Check(optionsSuite_->AEGP_SetTime(options, time));
        Check(optionsSuite_->AEGP_SetWorldType(options, AEGP_WorldType_8));
        Check(optionsSuite_->AEGP_SetDownsampleFactor(options, 1, 1));

        const auto receipt =
            Ask<AEGP_FrameReceiptH>(renderSuite_->AEGP_RenderAndCheckoutFrame, options, nullptr, nullptr);
        frameLoan_ = Loan([checkIn = renderSuite_->AEGP_CheckinFrame, receipt] { checkIn(receipt); });
        const auto rendered = Ask<AEGP_WorldH>(renderSuite_->AEGP_GetReceiptWorld, receipt);
        Check(Suite<AEGP_WorldSuite>(in)->AEGP_FillOutPFEffectWorld(rendered, &world));
    }

    PF_EffectWorld world{};

private:
    const Suite<AEGP_RenderOptionsSuite> optionsSuite_;
    const Suite<AEGP_RenderSuite> renderSuite_;
    Loan optionsLoan_, frameLoan_;
};

// The scene's layers are kept in `rendered`.
PreviewScene GatherScene(const EffectSite& site, const EffectRef& effect,
                         std::deque<RenderedItem>& rendered) {
    const auto render = [&](EffectParam id) -> PF_EffectWorld* {
        const AEGP_LayerH layer = site.FindLayer(effect, id);
        const AEGP_ItemH item =
            layer ? Ask<AEGP_ItemH>(site.layers->AEGP_GetLayerSourceItem, layer) : nullptr;
        return item ? &rendered.emplace_back(site.in, item, site.compTime).world : nullptr;
    };
    const ParamReader params(site.in);
    PreviewScene scene = {.useGpu = params.Checked(EffectParam::Gpu),
                          .background = render(EffectParam::PreviewBgLayer),
                          .foreground = {.method = params.Choice<SampleMethod>(EffectParam::SampleMethod)}};
    for (size_t slot = 0; scene.background && slot < kLayerSlotCount; ++slot)
        scene.foreground.worlds[slot] = render(kForegroundLayers[slot].layer);
    return scene;
}

// True for OK.
bool RunEditor(const PF_InData& in, const PreviewScene& scene, FlareDocument& working) {
    RefreshHostMainWindow(in);
    const Loan forgetSelection([] { gRenderer->triggerPreviewObject = nullptr; });
    KRWindow hostWindow(gHostMainWindow);
    // On the stack like the flare that it edits, so that a crash takes it down without running its code.
    NimbrelInterface editor(&hostWindow, working, in, scene);

    const bool accepted = editor.RunModal() == KRWindow::kOk;
    hostWindow.SetFocus();
    editor.WritePreferences();
    return accepted;
}

// True for OK.
bool EditStoredFlare(const PF_InData& in, const PreviewScene& scene, PF_Handle flare) {
    const LockedHandle<FlareDocument> stored = LockFlare(in, flare);
    FlareDocument working;
    working.CopyFrom(*stored);
    UploadCustomLayerTextures(*gRenderer, in);

    const bool accepted = RunEditor(in, scene, working);
    for (const auto& object : stored->objects) object->Value(Param::PreviewTrigger).checked = 0;
    if (accepted) stored->CopyFrom(working);
    return accepted;
}

}  // namespace

PF_Err DoDialog(const PF_InData& in) {
    const EffectSite site(in);
    const EffectRef effect(in);
    // Before the lock is taken: one of these layers may carry this effect, and need the lock to render.
    std::deque<RenderedItem> layers;
    const PreviewScene scene = GatherScene(site, effect, layers);

    const Loan lock = HoldHostLock();
    const ScopeExit releaseGlass([] { ReleaseGlassTextures(*gRenderer); });
    const StreamValue options(effect, EffectParam::Options, site.compTime);
    const bool accepted = EditStoredFlare(in, scene, options->arbH);
    // After Cancel too, since the trigger previews have been switched off; but then no work is at stake.
    const PF_Err error = options.WriteBack();
    return accepted ? error : PF_Err_NONE;
}
