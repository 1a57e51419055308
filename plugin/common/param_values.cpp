/*
 * Checks parameters out of the host and reads points, through the floating-point suite where the
 * host has it and otherwise from the fixed-point value.
 */
#include "plugin/common/param_values.h"

#include "hostapi/pixels.h"
#include "hostapi/suite.h"

CheckedOutParam::CheckedOutParam(const PF_InData& in, EffectParam id, int32_t time) {
    Check(
        in.inter.checkout_param(in.effect_ref, IndexOf(id), time, in.time_step, in.time_scale, param_.get()));
    // Made only after the check-out has succeeded, so that a failed one is not checked in. The
    // lambda copies what it needs and does not refer to `in`.
    loan_ = Loan([checkIn = in.inter.checkin_param, effect = in.effect_ref, param = param_] {
        checkIn(effect, param.get());
    });
}

A_FloatPoint ParamReader::Point(EffectParam id) const {
    const PF_PointDef point = Value(id).td;
    return {.x = FromFixed(point.x_value), .y = FromFixed(point.y_value)};
}

A_FloatPoint ParamReader::PrecisePoint(EffectParam id) const {
    const Suite<PF_PointParamSuite> points(in_);
    if (!points) return Point(id);
    const CheckedOutParam point(in_, id);
    return Ask<A_FloatPoint>(points->PF_GetFloatingPointValueFromPointDef, in_.effect_ref, &*point);
}
