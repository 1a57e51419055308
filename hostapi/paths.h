// The masks of the effect's layer. Coordinates and lengths are in pixels at the current resolution.
#pragma once

#include "hostapi/params.h"

using PF_PathOutlinePtr = struct PF_PathOutline*;
using PF_PathSegPrepPtr = struct PF_PathSegPrep*;

struct PF_PathQuerySuite {
    // Gives a null path, which is not checked in, when there is none of that id.
    PF_Err (*PF_CheckoutPath)(PF_ProgPtr effect, PF_PathID id, int32_t time, int32_t step, uint32_t scale,
                              PF_PathOutlinePtr* path);
    PF_Err (*PF_CheckinPath)(PF_ProgPtr effect, PF_PathID id, PF_Boolean changed, PF_PathOutlinePtr path);
};

// A segment is prepared before it is measured or walked, and cleaned up afterwards.
struct PF_PathDataSuite {
    PF_Err (*PF_PathNumSegments)(PF_ProgPtr effect, PF_PathOutlinePtr path, int32_t* count);
    PF_Err (*PF_PathPrepareSegLength)(PF_ProgPtr effect, PF_PathOutlinePtr path, int32_t segment,
                                      int32_t precision, PF_PathSegPrepPtr* prepared);
    PF_Err (*PF_PathGetSegLength)(PF_ProgPtr effect, PF_PathOutlinePtr path, int32_t segment,
                                  PF_PathSegPrepPtr* prepared, double* length);
    PF_Err (*PF_PathEvalSegLength)(PF_ProgPtr effect, PF_PathOutlinePtr path, PF_PathSegPrepPtr* prepared,
                                   int32_t segment, double length, double* x, double* y);
    PF_Err (*PF_PathCleanupSegLength)(PF_ProgPtr effect, PF_PathOutlinePtr path, int32_t segment,
                                      PF_PathSegPrepPtr* prepared);
};
