// The effect's parameters: declaring them, and their values at a time.
#include "host/host.h"
#include "host/services.h"

namespace standin {
namespace {

constexpr char kParam[] = "checked-out parameter";

// The alternative held by the Setting follows the parameter's type, and ParamAt takes it out again
// by that type, so the two switches must agree.
Setting DefaultOf(const PF_ParamDef& param, const Item& layer) {
    switch (param.param_type) {
    case PF_Param_ANGLE: return FromFixed(param.u.ad.dephault);
    case PF_Param_CHECKBOX: return static_cast<double>(param.u.bd.dephault);
    case PF_Param_COLOR: return param.u.cd.dephault;
    case PF_Param_POPUP: return static_cast<double>(param.u.pd.dephault);
    case PF_Param_FLOAT_SLIDER: return param.u.fs_d.dephault;
    case PF_Param_POINT:
        // Point defaults are percentages of the layer: 50 in a layer 1920 wide gives 960.
        return A_FloatPoint{FromFixed(param.u.td.x_dephault) * layer.width / 100,
                            FromFixed(param.u.td.y_dephault) * layer.height / 100};
    // This includes paths, where 0 means none: CheckoutPath answers null for it.
    default: return 0.0;
    }
}

// The point that this thread checked out last, without the limits of fixed-point numbers.
thread_local const PF_ParamDef* gLastPoint;
thread_local A_FloatPoint gLastPointValue;

PF_Err CheckoutParam(PF_ProgPtr effect, PF_ParamIndex index, int32_t time, int32_t, uint32_t scale,
                     PF_ParamDef* param) {
    const Host& host = TheHost();
    // Index 0 is the effect's own layer, which cannot be checked out here.
    if (index < 1 || index >= std::ssize(host.effect.params))
        return Misuse("checked out an unknown parameter");
    const double seconds = Seconds({time, scale});
    const int downsample = Command::Of(effect).settings.downsample;
    // After an error nothing is lent, so the plug-in has nothing to check in.
    if (const PF_Err error = Answer("checkout_param", param, host.ParamAt(index, seconds, downsample)))
        return error;
    // The loan goes by the address of the plug-in's struct, so the same struct has to come back,
    // and on the same thread.
    TheLedger().Lend(kParam, param);
    if (param->param_type == PF_Param_POINT) {
        // Read again instead of taken from param, whose fixed-point fields are rounded: 100 at a
        // downsample of 3 is 33.33..., which they cannot hold exactly.
        const auto point = std::get<A_FloatPoint>(host.SettingAt(index, seconds));
        gLastPoint = param;
        gLastPointValue = {point.x / downsample, point.y / downsample};
    }
    return PF_Err_NONE;
}

PF_Err AddParam(PF_ProgPtr, PF_ParamIndex index, PF_ParamDef* param) {
    Effect& effect = TheHost().effect;
    // Settings are found by id, so two parameters with one id would share their value.
    if (index != -1 || effect.Find(param->uu.id)) return Misuse("added a parameter twice, or not at the end");
    if (TheLedger().Fails("add_param")) return kRefused;
    effect.params.push_back(*param);
    return PF_Err_NONE;
}

const PF_PointParamSuite kPointSuite = {
    .PF_GetFloatingPointValueFromPointDef = [](PF_ProgPtr, const PF_ParamDef* point, A_FloatPoint* value) {
        // The definition holds only the fixed-point value, so the exact one is matched by address.
        // Each point checked out replaces the one before, so its value has to be asked for before
        // the next checkout.
        if (point != gLastPoint) return Misuse("asked for a point other than the last checked out");
        return Answer("PF_GetFloatingPointValueFromPointDef", value, gLastPointValue);
    }};

}  // namespace

Setting Host::SettingAt(PF_ParamIndex index, double seconds) const {
    const PF_ParamDef& param = effect.params.at(index);
    const auto setting = project.settings.find(param.uu.id);
    if (setting != project.settings.end()) return setting->second.At(seconds);
    // The project needs at least one layer here, even for a parameter whose default does not
    // depend on it.
    return DefaultOf(param, *project.layers.front().source);
}

PF_ParamDef Host::ParamAt(PF_ParamIndex index, double seconds, int downsample) const {
    PF_ParamDef param = effect.params.at(index);
    const Setting setting = SettingAt(index, seconds);
    // A function and not a value, as std::get throws for a colour or a point; only the numeric
    // cases call it.
    const auto number = [&] { return std::get<double>(setting); };
    switch (param.param_type) {
    case PF_Param_ANGLE: param.u.ad.value = ToFixed(number()); break;
    case PF_Param_CHECKBOX: param.u.bd.value = number() != 0; break;
    case PF_Param_COLOR: param.u.cd.value = std::get<PF_Pixel>(setting); break;
    // The cast cuts off the fraction, so 2.9 still selects 2.
    case PF_Param_POPUP: param.u.pd.value = static_cast<int32_t>(number()); break;
    case PF_Param_FLOAT_SLIDER: param.u.fs_d.value = number(); break;
    case PF_Param_PATH: param.u.path_d.path_id = static_cast<PF_PathID>(number()); break;
    case PF_Param_ARBITRARY_DATA: param.u.arb_d.value = effect.data; break;
    case PF_Param_POINT:
        // Settings are in full resolution: 300 at a downsample of 2 becomes 150.
        param.u.td.x_value = ToFixed(std::get<A_FloatPoint>(setting).x / downsample);
        param.u.td.y_value = ToFixed(std::get<A_FloatPoint>(setting).y / downsample);
        break;
    default: break;
    }
    return param;
}

Layer* Host::LayerAt(PF_ParamIndex index, double seconds) {
    // Index 0 stands for the layer that carries the effect. For the others the setting is a
    // layer's id, kept as a double.
    if (index == 0) return &project.EffectLayer();
    return project.FindLayer(static_cast<AEGP_LayerIDVal>(std::get<double>(SettingAt(index, seconds))));
}

PF_InteractCallbacks InteractCallbacks() {
    return {
        .checkout_param = CheckoutParam,
        .checkin_param = [](PF_ProgPtr, PF_ParamDef* param) { return TakeBack(kParam, param); },
        .add_param = AddParam,
        .progress = [](PF_ProgPtr, int32_t, int32_t) -> PF_Err {
            // A failure here plays a user who cancels, so it has its own code instead of kRefused.
            return TheLedger().Fails("progress") ? PF_Interrupt_CANCEL : PF_Err_NONE;
        },
        .register_ui =
            [](PF_ProgPtr, PF_CustomUIInfo* info) {
                return Answer("register_ui", &TheHost().effect.customUiEvents, info->events);
            },
    };
}

std::vector<OfferedSuite> ParamSuites() {
    return {kPointSuite};
}

}  // namespace standin
