// The effect as the host's project interfaces see it. A failure of the host throws HostError.
#pragma once

#include "hostapi/suite.h"
#include "plugin/common/param_ids.h"

// The project's reference to the effect that a command is for.
class EffectRef {
public:
    explicit EffectRef(const PF_InData& in);

    const PF_InData& In() const { return in_; }
    AEGP_EffectRefH Get() const { return effect_; }

private:
    const PF_InData& in_;
    Suite<AEGP_EffectSuite> effects_;
    AEGP_EffectRefH effect_;
    Loan loan_;
};

// The stream of one of the effect's parameters.
class EffectStream {
public:
    EffectStream(const EffectRef& effect, PF_ParamIndex index);

    AEGP_StreamRefH Get() const { return stream_; }

protected:
    Suite<AEGP_StreamSuite> streams_;

private:
    AEGP_StreamRefH stream_;
    Loan loan_;
};

// A parameter's stream together with its value at one time of the composition.
class StreamValue : private EffectStream {
public:
    StreamValue(const EffectRef& effect, EffectParam id, A_Time compTime);

    const AEGP_StreamVal* operator->() const { return &value_->val; }

    // Makes the value, as it now stands, the parameter's.
    PF_Err WriteBack() const;

private:
    std::shared_ptr<AEGP_StreamValue> value_ = std::make_shared<AEGP_StreamValue>();  // shared with the loan
    Loan loan_;
};

// Where and when the effect is: its layer, that layer's composition, and the current time there.
struct EffectSite {
    explicit EffectSite(const PF_InData& input);

    // The layer that a layer parameter names, or null.
    AEGP_LayerH FindLayer(const EffectRef& effect, EffectParam id) const;

    bool HasFlag(AEGP_LayerH ofLayer, AEGP_LayerFlags flag) const;
    AEGP_StreamVal LayerValue(AEGP_LayerH ofLayer, AEGP_LayerStream which) const;
    A_Matrix4 LayerToWorld(AEGP_LayerH ofLayer) const;

    const PF_InData& in;
    const Suite<AEGP_PFInterfaceSuite> bridge;
    const Suite<AEGP_LayerSuite> layers;
    const A_Time compTime;
    const AEGP_LayerH layer;
    const AEGP_CompH comp;
};
