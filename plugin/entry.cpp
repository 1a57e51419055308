// The module's only export.
#include "hostapi/error.h"
#include "plugin/about/about_window.h"
#include "plugin/commands.h"
#include "plugin/common/host_guard.h"
#include "plugin/crash_dump.h"
#include "plugin/dialog.h"
#include "plugin/sequence_data.h"
#include "plugin/setup_button.h"

namespace {

// Handlers that hand back a PF_Err go through Check, while the others throw for themselves, so
// failures leave here in one way. A command without a case does nothing and returns normally.
void Dispatch(PF_Cmd command, PF_InData* in, PF_OutData* out, PF_ParamDef* params[], void* extra,
              HostGlContext hostGl) {
    switch (command) {
    case PF_Cmd_ABOUT: return Check(ShowAbout(*in));
    case PF_Cmd_GLOBAL_SETUP: return GlobalSetup(*in, *out);
    case PF_Cmd_GLOBAL_SETDOWN: return GlobalSetdown(*in);
    case PF_Cmd_PARAMS_SETUP: return ParamsSetup(*in, *out);
    // The old sequence is set down first, then control runs on into the ordinary set-up.
    case PF_Cmd_SEQUENCE_RESETUP: SequenceSetdown(*in, *out); [[fallthrough]];
    case PF_Cmd_SEQUENCE_SETUP: return SequenceSetup(*in, *out);
    case PF_Cmd_SEQUENCE_SETDOWN: return SequenceSetdown(*in, *out);
    case PF_Cmd_DO_DIALOG: return Check(DoDialog(*in));
    // What extra points to depends on the command, so the cast has to match the case.
    case PF_Cmd_EVENT: return Check(HandleEvent(*in, *static_cast<PF_EventExtra*>(extra)));
    case PF_Cmd_UPDATE_PARAMS_UI: return UpdateParamsUI(*in, params);
    case PF_Cmd_QUERY_DYNAMIC_FLAGS: return QueryDynamicFlags(*in, *out);
    case PF_Cmd_ARBITRARY_CALLBACK: return HandleArbitrary(*in, *static_cast<PF_ArbParamsExtra*>(extra));
    case PF_Cmd_SMART_PRE_RENDER: return SmartPreRender(*in, *static_cast<PF_PreRenderExtra*>(extra));
    case PF_Cmd_SMART_RENDER:
        return SmartRender(*in, *out, *static_cast<PF_SmartRenderExtra*>(extra), hostGl);
    }
}

}  // namespace

extern "C" PF_Err EntryPointFunc(PF_Cmd command, PF_InData* in, PF_OutData* out, PF_ParamDef* params[],
                                 PF_LayerDef*, void* extra) {
    // Read before any work, since a handler may make another context current.
    const HostGlContext hostGl;
    const std::optional<PF_Err> result =
        RunHostWork([&] { Dispatch(command, in, out, params, extra, hostGl); }, EntryPointCrashFilter);
    // Runs after failed work too, so the host's context is put back either way. The crash filter
    // is passed only if the work gave a result.
    const bool restored = RunGuarded([&] { hostGl.Restore(); }, result ? EntryPointCrashFilter : nullptr);
    return result && restored ? *result : PF_Err_INTERNAL_STRUCT_DAMAGED;
}
