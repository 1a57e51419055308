// Reading the effect's parameters by id. A failure of the host throws HostError.
#pragma once

#include <array>

#include "hostapi/loan.h"
#include "hostapi/params.h"
#include "plugin/common/param_ids.h"

// Filled by parameter setup; an id that no parameter has maps to 0.
inline std::array<PF_ParamIndex, kEffectParamIdCount> gParamIndexById;

inline PF_ParamIndex& IndexOf(EffectParam id) {
    return gParamIndexById[static_cast<size_t>(id)];
}

// A parameter's value at one time, checked out for as long as this lives.
class CheckedOutParam {
public:
    CheckedOutParam(const PF_InData& in, EffectParam id, int32_t time);
    CheckedOutParam(const PF_InData& in, EffectParam id) : CheckedOutParam(in, id, in.current_time) {}

    const PF_ParamDef& operator*() const { return *param_; }
    const PF_ParamDef* operator->() const { return param_.get(); }

private:
    std::shared_ptr<PF_ParamDef> param_ = std::make_shared<PF_ParamDef>();  // shared with the loan
    Loan loan_;
};

// Values at the input record's current time; each is checked out and in again.
class ParamReader {
public:
    explicit ParamReader(const PF_InData& in) : in_(in) {}

    float Slider(EffectParam id) const { return static_cast<float>(Value(id).fs_d.value); }
    // A slider that stands for a whole number, none of which is negative.
    int32_t Rounded(EffectParam id) const { return static_cast<int32_t>(Value(id).fs_d.value + 0.5); }
    bool Checked(EffectParam id) const { return Value(id).bd.value != 0; }
    PF_Fixed Angle(EffectParam id) const { return Value(id).ad.value; }
    PF_Pixel Color(EffectParam id) const { return Value(id).cd.value; }
    PF_PathID Path(EffectParam id) const { return Value(id).path_d.path_id; }
    template <typename Choices>
    Choices Choice(EffectParam id) const {
        return static_cast<Choices>(Value(id).pd.value);
    }

    // In pixels at the current resolution. The precise form also reaches beyond 32767 pixels.
    A_FloatPoint Point(EffectParam id) const;
    A_FloatPoint PrecisePoint(EffectParam id) const;

private:
    decltype(PF_ParamDef::u) Value(EffectParam id) const { return CheckedOutParam(in_, id)->u; }

    const PF_InData& in_;
};
