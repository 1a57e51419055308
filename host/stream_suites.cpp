// Streams: the effect's parameters and the layers' properties, as the project interfaces see them.
#include <utility>

#include "host/host.h"
#include "host/project_handles.h"
#include "host/services.h"

namespace standin {
namespace {

// Implements the tables through which the plug-in reads and changes parameter streams and reads
// layer properties. A stream handle points straight into the effect's parameter list, and the
// other functions derive type and index from it. Streams and stream values are entered in the
// ledger as loans when handed out and struck off when disposed of. Arbitrary data crosses the
// interface by copy in both directions, so each side disposes of its own handle.
constexpr char kStream[] = "stream";
constexpr char kValue[] = "stream value";

// A stream's handle is the address of its parameter's declaration.
const PF_ParamDef& ParamOf(AEGP_StreamRefH stream) {
    return *reinterpret_cast<const PF_ParamDef*>(stream);
}

// Subtracts the address of the first parameter, so a handle to the fourth gives 3. This holds only
// while the parameter list is not reallocated under a stream that is still out.
PF_ParamIndex IndexOf(AEGP_StreamRefH stream) {
    return static_cast<PF_ParamIndex>(&ParamOf(stream) - TheHost().effect.params.data());
}

bool HoldsData(AEGP_StreamRefH stream) {
    return ParamOf(stream).param_type == PF_Param_ARBITRARY_DATA;
}

A_Err GetNewStream(AEGP_PluginID plugin, AEGP_EffectRefH, PF_ParamIndex index, AEGP_StreamRefH* stream) {
    auto& params = TheHost().effect.params;
    // Index 0, the input layer, is refused too: with five parameters, 1 to 4 are accepted.
    if (plugin != kPluginId || index < 1 || index >= std::ssize(params))
        return Misuse("asked for an unknown stream");
    return AnswerWithLoan("AEGP_GetNewEffectStreamByIndex", kStream, stream,
                          reinterpret_cast<AEGP_StreamRefH>(&params[index]));
}

A_Err DisposeStream(AEGP_StreamRefH stream) {
    return TakeBack(kStream, stream);
}

// Arbitrary data is handed out as a copy, so that only setting the value changes the project.
A_Err GetNewValue(AEGP_PluginID, AEGP_StreamRefH stream, AEGP_LTimeMode, const A_Time* time, A_Boolean,
                  AEGP_StreamValue* value) {
    Host& host = TheHost();
    // The stream is filled in first because DisposeValue relies on it to find the loan and the
    // kind of value.
    if (const A_Err error = Answer("AEGP_GetNewStreamValue", value, {.streamH = stream})) return error;
    if (HoldsData(stream)) {
        if (const A_Err error = host.CopyData(host.effect.data, value->val.arbH)) return error;
    } else if (ParamOf(stream).param_type == PF_Param_LAYER) {
        // Layer settings are kept as doubles, like other numbers, and std::get throws if the
        // setting holds another type.
        value->val.layer_id =
            static_cast<AEGP_LayerIDVal>(std::get<double>(host.SettingAt(IndexOf(stream), Seconds(*time))));
    } else {
        return Misuse("asked for the stream value of a parameter that is neither a layer nor arbitrary");
    }
    // Lent only once the value is complete, so a call that failed leaves nothing to dispose of.
    // The loan goes by the stream, not by the address of the caller's record.
    TheLedger().Lend(kValue, stream);
    return PF_Err_NONE;
}

A_Err DisposeValue(AEGP_StreamValue* value) {
    // The loan is settled before the data goes, so a value that the ledger does not take back
    // keeps its data. A layer id owns nothing and needs no disposal.
    if (const A_Err error = TakeBack(kValue, value->streamH)) return error;
    if (HoldsData(value->streamH)) TheHost().DisposeData(value->val.arbH);
    return PF_Err_NONE;
}

A_Err SetValue(AEGP_PluginID, AEGP_StreamRefH stream, AEGP_StreamValue* value) {
    if (!HoldsData(stream)) return Misuse("set the stream value of a parameter that is not arbitrary");
    if (TheLedger().Fails("AEGP_SetStreamValue")) return kRefused;
    Host& host = TheHost();
    PF_ArbitraryH copy;
    // Copied before the old data is disposed of, so a failed copy leaves the project as it was.
    // The caller keeps its own value and still has to dispose of it.
    if (const A_Err error = host.CopyData(value->val.arbH, copy)) return error;
    host.DisposeData(std::exchange(host.effect.data, copy));
    ++host.effect.dataChanges;
    return PF_Err_NONE;
}

A_Err GetLayerValue(AEGP_LayerH handle, AEGP_LayerStream which, AEGP_LTimeMode, const A_Time* time, A_Boolean,
                    AEGP_StreamVal* value) {
    const Layer& layer = Resolve(handle);
    // Any property but opacity selects the intensity here, colour included, for which the number
    // goes unused.
    const Animated<double>& number = which == AEGP_LayerStream_OPACITY ? layer.opacity : layer.intensity;
    return Answer("AEGP_GetLayerStreamValue", value,
                  which == AEGP_LayerStream_COLOR ? AEGP_StreamVal{.color = layer.color}
                                                  : AEGP_StreamVal{.one_d = number.At(Seconds(*time))});
}

A_Err SetFlag(AEGP_StreamRefH stream, AEGP_DynStreamFlags, A_Boolean, A_Boolean set) {
    if (TheLedger().Fails("AEGP_SetDynamicStreamFlag")) return kRefused;
    std::set<PF_ParamIndex>& hidden = TheHost().effect.hidden;
    // Erasing first makes repeated calls harmless either way. The flag's identity is not looked
    // at, so whichever flag is passed decides whether the stream counts as hidden.
    hidden.erase(IndexOf(stream));
    if (set) hidden.insert(IndexOf(stream));
    return PF_Err_NONE;
}

// Entries match the suite's members by position, so their order must follow its declaration.
const AEGP_StreamSuite kStreamSuite = {GetNewStream, DisposeStream, GetNewValue,
                                       DisposeValue, SetValue,      GetLayerValue};
const AEGP_DynamicStreamSuite kDynamicStreamSuite = {SetFlag};

}  // namespace

std::vector<OfferedSuite> StreamSuites() {
    return {kStreamSuite, kDynamicStreamSuite};
}

}  // namespace standin
