// One frame: its layers, its motion-blur sub-samples, and a second attempt if the GPU fails.
#include <algorithm>

#include "plugin/commands.h"
#include "plugin/common/effect_site.h"
#include "plugin/common/host_guard.h"
#include "plugin/common/param_values.h"
#include "plugin/host_lock.h"
#include "plugin/sub_sample.h"
#include "plugin/times.h"
#include "render/renderer.h"

namespace {

constexpr double kTimeUnitsPerShutterTurn = 720;

// The defaults mean no blur: one sample at the frame's own time.
struct Shutter {
    int samples = 1;
    double openTime = 0;  // in the effect's time units

    // How long after the frame's time a sub-sample lies.
    int32_t DelayOf(int sample) const {
        // Sub-samples divide the open time evenly from its start and do not reach its end. With
        // openTime 512 and 4 samples the delays are 0, 128, 256 and 384; fractions are cut off.
        return ToHostTime(static_cast<int64_t>(sample * openTime * (1.0 / samples)));
    }
};

// The ids must be those that SmartPreRender checked out. Optional layers may come back null and
// are passed on that way; input and output are required.
RenderLayers CheckOutLayers(const PF_InData& in, const PF_SmartRenderExtra& extra) {
    const auto pixelsOf = [&](EffectParam id) {
        return Ask<PF_EffectWorld*>(extra.cb->checkout_layer_pixels, in.effect_ref, static_cast<int32_t>(id));
    };
    const auto pixelsOfAll = [&](const LayerSlots& slots) {
        LayerWorlds worlds;
        std::ranges::transform(slots, worlds.begin(), pixelsOf, &LayerSlot::layer);
        return worlds;
    };
    const RenderLayers layers = {.bitDepth = extra.input->bitdepth,
                                 .input = pixelsOf(kInputLayer),
                                 .foreground = pixelsOfAll(kForegroundLayers),
                                 .custom = pixelsOfAll(kCustomLayers),
                                 .luminance = pixelsOf(EffectParam::LuminanceLayer),
                                 .output = Ask<PF_EffectWorld*>(extra.cb->checkout_output, in.effect_ref)};
    if (!layers.input || !layers.output) throw HostError{PF_Err_INTERNAL_STRUCT_DAMAGED};
    return layers;
}

Shutter ReadShutter(const PF_InData& in) {
    const EffectSite site(in);
    const Suite<AEGP_CompSuite> comps(in);
    const ParamReader params(in);
    // The layer's switch, the composition's switch and the effect's own parameter must all allow
    // blur.
    const bool blurs =
        site.HasFlag(site.layer, AEGP_LayerFlag_MOTION_BLUR) &&
        Ask<AEGP_CompFlags>(comps->AEGP_GetCompFlags, site.comp) & AEGP_CompFlag_ENABLE_MOTION_BLUR &&
        params.Choice<MotionBlur>(EffectParam::MotionBlur) != MotionBlur::Off;
    if (!blurs) return {};

    A_Ratio angle, phase;
    Check(comps->AEGP_GetCompShutterAnglePhase(site.comp, &angle, &phase));
    // At least one sample, since the count is a divisor in DelayOf and in the sample weight.
    // Dividing as double keeps the fraction: an angle of 1/2 gives 720 / 2 * 1 = 360. A zero
    // denominator counts as a closed shutter.
    return {.samples = std::max(params.Rounded(EffectParam::Samples), 1),
            .openTime = angle.den ? kTimeUnitsPerShutterTurn / angle.den * angle.num : 0};
}

// Until the loan ends.
Loan AdvanceTime(PF_InData& in, int32_t delay) {
    Loan restore([&in, time = in.current_time] { in.current_time = time; });  // the record is the host's
    // Added in 64 bits, so that the sum cannot overflow before it is converted.
    in.current_time = ToHostTime(int64_t{in.current_time} + delay);
    return restore;
}

void RenderFrame(PF_InData& in, PF_OutData& out, const RenderLayers& layers, Shutter shutter,
                 HostGlContext hostGl) {
    // Runs on every way out, also when a cancelled or failed sample throws, so no half-built frame
    // stays in the renderer.
    const Loan openFrame([] { AbandonFrame(*gRenderer); });
    // The output starts as the input, which is also the result wherever no flare is drawn and the
    // mode changes nothing. It gives a second attempt a fresh start too.
    Check(in.utils->copy(in.effect_ref, layers.input, layers.output, nullptr, nullptr));
    // The weights add up to one: 4 samples count 0.25 each.
    FrameProgress frame = {.sampleWeight = 1.0f / static_cast<float>(shutter.samples)};
    for (int sample = 0; sample < shutter.samples; ++sample) {
        frame.lastSample = sample == shutter.samples - 1;
        {
            const Loan sampleTime = AdvanceTime(in, shutter.DelayOf(sample));
            RenderSubSample(in, out, layers, frame);
        }
        // The host gets its own GL context back before it is called for progress.
        hostGl.Restore();
        // An error from here, as when the user cancels, ends the frame through Check.
        Check(in.inter.progress(in.effect_ref, sample, shutter.samples));
    }
}

}  // namespace

void SmartRender(PF_InData& in, PF_OutData& out, PF_SmartRenderExtra& extra, HostGlContext hostGl) {
    const RenderLayers layers = CheckOutLayers(in, extra);
    // Held over both attempts, because the renderer and the sequence flags are shared.
    const Loan hostLock = HoldHostLock();
    const Shutter shutter = ReadShutter(in);
    const auto render = [&] { RenderFrame(in, out, layers, shutter, hostGl); };

    // With GL up, a crash is taken for the driver's. The sub-samples so far are lost with its context.
    if (gRenderer->glUp) {
        // An empty result means a crash. An ordinary error is a result like any other and is
        // reported without a second attempt.
        if (const std::optional<PF_Err> result = RunHostWork(render)) return Check(*result);
        // The crashed context has to go before the frame is drawn again from its first sub-sample.
        ReleaseGl(*gRenderer);
        gRenderer->status = GpuStatus::CrashedInRender;
    }
    render();
}
