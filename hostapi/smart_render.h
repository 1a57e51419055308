// The two commands of a render: the first says which pictures the second will read.
#pragma once

#include "hostapi/effect.h"

struct PF_RenderRequest {
    PF_LRect rect;
};

struct PF_CheckoutResult {
    PF_LRect result_rect;      // what there is of the request
    PF_LRect max_result_rect;  // what there is at all
};

struct PF_PreRenderInput {
    PF_RenderRequest output_request;
    int16_t bitdepth;
};

struct PF_PreRenderOutput {
    PF_LRect result_rect;
    PF_LRect max_result_rect;
    int16_t flags;
};

struct PF_PreRenderCallbacks {
    // The render asks for the pixels by `checkoutId`.
    PF_Err (*checkout_layer)(PF_ProgPtr effect, PF_ParamIndex index, int32_t checkoutId,
                             const PF_RenderRequest* request, int32_t time, int32_t step, uint32_t scale,
                             PF_CheckoutResult* result);
};

struct PF_PreRenderExtra {
    PF_PreRenderInput* input;
    PF_PreRenderOutput* output;
    PF_PreRenderCallbacks* cb;
};

struct PF_SmartRenderInput {
    PF_RenderRequest output_request;
    int16_t bitdepth;
};

// The host checks these pictures in itself. A parameter that names no layer gives null.
struct PF_SmartRenderCallbacks {
    PF_Err (*checkout_layer_pixels)(PF_ProgPtr effect, int32_t checkoutId, PF_EffectWorld** pixels);
    PF_Err (*checkout_output)(PF_ProgPtr effect, PF_EffectWorld** output);
};

struct PF_SmartRenderExtra {
    PF_SmartRenderInput* input;
    PF_SmartRenderCallbacks* cb;
};
