/*
 * Gives access to the effect's parameters, layer and composition, and returns what it borrows from
 * the host. An EffectRef leads to a stream and that to a value, each disposed of by a loan taken
 * after its acquisition succeeded. EffectSite fixes the composition time once, and its queries all
 * use that time.
 */
#include "plugin/common/effect_site.h"

#include "plugin/common/globals.h"
#include "plugin/common/param_values.h"

namespace {

constexpr A_Boolean kAfterExpressions = false;

}  // namespace

EffectRef::EffectRef(const PF_InData& in) : in_(in), effects_(in) {
    const auto dispose = effects_->AEGP_DisposeEffect;  // a refused suite throws before anything is held
    const Suite<AEGP_PFInterfaceSuite> bridge(in);
    // A failure throws here, before the loan exists, so nothing is disposed of that was not
    // obtained.
    effect_ = Ask<AEGP_EffectRefH>(bridge->AEGP_GetNewEffectForEffect, gPluginId, in.effect_ref);
    loan_ = Loan([dispose, effect = effect_] { dispose(effect); });
}

EffectStream::EffectStream(const EffectRef& effect, PF_ParamIndex index)
    : streams_(effect.In()),
      stream_(Ask<AEGP_StreamRefH>(streams_->AEGP_GetNewEffectStreamByIndex, gPluginId, effect.Get(), index)),
      loan_([dispose = streams_->AEGP_DisposeStream, stream = stream_] { dispose(stream); }) {}

StreamValue::StreamValue(const EffectRef& effect, EffectParam id, A_Time compTime)
    : EffectStream(effect, IndexOf(id)) {
    Check(streams_->AEGP_GetNewStreamValue(gPluginId, Get(), AEGP_LTimeMode_CompTime, &compTime,
                                           kAfterExpressions, value_.get()));
    // The loan shares the value's storage, so the structure is still there when the host disposes
    // of it.
    loan_ = Loan([dispose = streams_->AEGP_DisposeStreamValue, value = value_] { dispose(value.get()); });
}

// Returns the host's error instead of throwing, so the caller has to look at it.
PF_Err StreamValue::WriteBack() const {
    return streams_->AEGP_SetStreamValue(gPluginId, Get(), value_.get());
}

// Each step uses earlier ones: the bridge gives the time and the layer, and the layer gives the
// composition. Members are initialised in the order of their declaration, which must keep to this.
EffectSite::EffectSite(const PF_InData& input)
    : in(input),
      bridge(in),
      layers(in),
      compTime(
          Ask<A_Time>(bridge->AEGP_ConvertEffectToCompTime, in.effect_ref, in.current_time, in.time_scale)),
      layer(Ask<AEGP_LayerH>(bridge->AEGP_GetEffectLayer, in.effect_ref)),
      comp(Ask<AEGP_CompH>(layers->AEGP_GetLayerParentComp, layer)) {}

AEGP_LayerH EffectSite::FindLayer(const EffectRef& effect, EffectParam id) const {
    // The temporary value is disposed of at the end of this statement; only the copied id outlives
    // it.
    const AEGP_LayerIDVal layerId = StreamValue(effect, id, compTime)->layer_id;
    if (layerId == AEGP_LayerIDVal_NONE) return nullptr;
    return Ask<AEGP_LayerH>(layers->AEGP_GetLayerFromLayerID, comp, layerId);
}

bool EffectSite::HasFlag(AEGP_LayerH ofLayer, AEGP_LayerFlags flag) const {
    return Ask<AEGP_LayerFlags>(layers->AEGP_GetLayerFlags, ofLayer) & flag;
}

AEGP_StreamVal EffectSite::LayerValue(AEGP_LayerH ofLayer, AEGP_LayerStream which) const {
    // Acquired for this call only; the value needs no disposal and is returned by copy.
    const Suite<AEGP_StreamSuite> streams(in);
    return Ask<AEGP_StreamVal>(streams->AEGP_GetLayerStreamValue, ofLayer, which, AEGP_LTimeMode_CompTime,
                               &compTime, kAfterExpressions);
}

A_Matrix4 EffectSite::LayerToWorld(AEGP_LayerH ofLayer) const {
    return Ask<A_Matrix4>(layers->AEGP_GetLayerToWorldXform, ofLayer, &compTime);
}
