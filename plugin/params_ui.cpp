// What follows from the parameters' values: which controls show, and what the host must supply.

#include "plugin/commands.h"
#include "plugin/common/effect_site.h"
#include "plugin/common/param_values.h"
#include "plugin/sequence_data.h"

namespace {

using Id = EffectParam;

// An inclusive run of parameters and the one or two source types that show it. With alsoShownFor
// left out, the rule compares the source with the same type twice, which is harmless.
struct VisibilityRule {
    Id first, last;
    SourceType shownFor;
    SourceType alsoShownFor = shownFor;
};

// A parameter outside these runs is left as it is. A run covers whatever lies between its ends in
// index order, so moving a parameter into or out of a group changes what is hidden with it. Should
// two runs overlap, the later rule wins.
constexpr VisibilityRule kVisibilityRules[] = {
    {Id::PositionXY, Id::PositionXY, SourceType::Point2d, SourceType::Point3d},
    {Id::PositionZ, Id::PositionZ, SourceType::Point3d},
    {Id::Point3dGroup, Id::Point3dGroupEnd, SourceType::Point3d},
    {Id::LightsGroup, Id::LightsGroupEnd, SourceType::TrackLights},
    {Id::MaskGroup, Id::MaskGroupEnd, SourceType::Mask},
    {Id::LuminanceGroup, Id::LuminanceGroupEnd, SourceType::Luminance},
};

// Clears as well as sets, since the word may still hold the bit from an earlier answer.
void SetFlag(int32_t& flags, int32_t flag, bool on) {
    flags = on ? flags | flag : flags & ~flag;
}

void Ask3dSceneFor(SourceType source, PF_OutFlags2& flags) {
    constexpr PF_OutFlags2 kCameraAndLights = PF_OutFlag2_I_USE_3D_CAMERA | PF_OutFlag2_I_USE_3D_LIGHTS;
    switch (source) {
    case SourceType::Point3d: flags |= PF_OutFlag2_I_USE_3D_CAMERA; break;
    case SourceType::TrackLights: flags |= kCameraAndLights; break;
    default: flags &= ~kCameraAndLights;
    }
}

// Relies on what the last render recorded. Until one has, the record's defaults say that no layer
// is set, and the answer is false.
bool ReadsOtherTimes(const ParamReader& params, const SequenceFlags& flags) {
    const auto plays = [&](const LayerSlot& slot) {
        return params.Choice<TimeSampling>(slot.timeSampling) == TimeSampling::CurrentTime;
    };
    for (size_t slot = 0; slot < kLayerSlotCount; ++slot) {
        // A custom layer counts only if the flare uses it as a texture; a foreground layer counts
        // as soon as it is set.
        if (flags.customLayerSet[slot] && flags.customLayerUsed[slot] && plays(kCustomLayers[slot]))
            return true;
        if (flags.foregroundLayerSet[slot] && plays(kForegroundLayers[slot])) return true;
    }
    return false;
}

// Either slider at zero stops the flicker, so the picture then need not vary with time on this
// account.
bool Flickers(const ParamReader& params) {
    return params.Slider(Id::FlickerSpeed) != 0 && params.Slider(Id::FlickerAmount) != 0;
}

}  // namespace

void UpdateParamsUI(const PF_InData& in, PF_ParamDef* params[]) {
    const SourceType source{params[IndexOf(Id::SourceType)]->u.pd.value};
    const Suite<AEGP_DynamicStreamSuite> dynamicStreams(in);
    const EffectRef effect(in);
    for (const VisibilityRule& rule : kVisibilityRules) {
        // With Point3d chosen, PositionXY stays visible through alsoShownFor, while the Mask run
        // is hidden.
        const bool hidden = source != rule.shownFor && source != rule.alsoShownFor;
        for (PF_ParamIndex index = IndexOf(rule.first); index <= IndexOf(rule.last); ++index) {
            const EffectStream stream(effect, index);
            Check(dynamicStreams->AEGP_SetDynamicStreamFlag(stream.Get(), AEGP_DynStreamFlag_HIDDEN,
                                                            /*undoable=*/false, hidden));
        }
    }
}

void QueryDynamicFlags(PF_InData& in, PF_OutData& out) {
    SequenceSetup(in, out);
    // Copies the record; the temporary lock ends with this statement. SequenceSetup has to come
    // first, so that an instance without a record gets one to lock.
    const SequenceFlags flags = *LockSequenceFlags(in);
    const ParamReader params(in);
    Ask3dSceneFor(params.Choice<SourceType>(Id::SourceType), out.out_flags2);
    SetFlag(out.out_flags, PF_OutFlag_WIDE_TIME_INPUT, ReadsOtherTimes(params, flags));
    // The picture can change between frames although no parameter does, so the host must not reuse
    // one frame for another.
    SetFlag(out.out_flags, PF_OutFlag_NON_PARAM_VARY, flags.animates || Flickers(params));
}
