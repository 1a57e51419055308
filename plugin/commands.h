// The handlers of the host's commands. One that fails throws HostError, which the entry function turns
// into the command's result.
#pragma once

#include "hostapi/params.h"
#include "hostapi/smart_render.h"
#include "plugin/host_gl_context.h"

void GlobalSetup(PF_InData& in, PF_OutData& out);
void GlobalSetdown(PF_InData& in);

void ParamsSetup(PF_InData& in, PF_OutData& out);
void UpdateParamsUI(const PF_InData& in, PF_ParamDef* params[]);
void QueryDynamicFlags(PF_InData& in, PF_OutData& out);

void HandleArbitrary(PF_InData& in, PF_ArbParamsExtra& extra);

void SmartPreRender(const PF_InData& in, PF_PreRenderExtra& extra);
void SmartRender(PF_InData& in, PF_OutData& out, PF_SmartRenderExtra& extra, HostGlContext hostGl);
