// The value of the "Options" parameter: a host handle with a FlareDocument constructed in it. Failures
// throw HostError.
#pragma once

#include "flare/document.h"
#include "hostapi/handles.h"
#include "hostapi/params.h"

LockedHandle<FlareDocument> LockFlare(const PF_InData& in, PF_ArbitraryH handle,
                                      PF_Err failure = PF_Err_INTERNAL_STRUCT_DAMAGED);

void DisposeFlareHandle(const PF_InData& in, PF_ArbitraryH handle);
