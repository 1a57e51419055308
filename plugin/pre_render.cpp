// Tells the host which layers a render will read, and at which times. A layer's checkout id is the id of
// its parameter.
#include <algorithm>

#include "plugin/commands.h"
#include "plugin/common/effect_site.h"
#include "plugin/common/param_values.h"
#include "plugin/render_layers.h"
#include "plugin/times.h"

namespace {

// The time is in the effect's time units, to be read with in.time_scale.
struct LayerRequest {
    PF_LRect rect;
    int32_t time;
};

// Edges that meet or cross enclose nothing, so a rect of zero width is empty whatever its height.
bool IsEmpty(const PF_LRect& rect) {
    return rect.left >= rect.right || rect.top >= rect.bottom;
}

// Grows rect to the bounds of both. Empty rects are left out because their edges would still
// count: {10, 10, 20, 20} joined with {0, 0, 0, 0} would otherwise stretch to the origin.
void Include(PF_LRect& rect, const PF_LRect& other) {
    if (IsEmpty(rect)) {
        rect = other;
    } else if (!IsEmpty(other)) {
        rect = {.left = std::min(rect.left, other.left),
                .top = std::min(rect.top, other.top),
                .right = std::max(rect.right, other.right),
                .bottom = std::max(rect.bottom, other.bottom)};
    }
}

// A layer without a source item gets the effect's own size. Left and top are 0, so the item's
// width and height can be written straight into right and bottom.
PF_LRect WholeSourceOf(const EffectSite& site, AEGP_LayerH layer) {
    PF_LRect rect = {.left = 0, .top = 0, .right = site.in.width, .bottom = site.in.height};
    if (const auto item = Ask<AEGP_ItemH>(site.layers->AEGP_GetLayerSourceItem, layer))
        Check(Suite<AEGP_ItemSuite>(site.in)->AEGP_GetItemDimensions(item, &rect.right, &rect.bottom));
    return rect;
}

// A layer that plays loops from its start, before it as well as after.
int32_t TimeToRead(const EffectSite& site, AEGP_LayerH layer, TimeSampling sampling) {
    const uint32_t scale = site.in.time_scale;
    const int64_t start = InScale(Ask<A_Time>(site.layers->AEGP_GetLayerOffset, layer), scale);
    const int64_t duration =
        InScale(Ask<A_Time>(site.layers->AEGP_GetLayerDuration, layer, AEGP_LTimeMode_CompTime), scale);
    // Any other sampling reads the layer at its start. The test for zero also keeps the remainder
    // below from dividing by it.
    if (sampling != TimeSampling::CurrentTime || duration == 0) return ToHostTime(start);
    const int64_t played = (site.in.current_time - start) % duration;
    // The remainder takes the sign of its left operand, so times before the start need one more
    // duration. With start 100 and duration 50, time 230 reads 130, and time 90 gives -10, then
    // 40, and reads 140.
    return ToHostTime(start + (played < 0 ? played + duration : played));
}

LayerRequest RequestFor(const EffectSite& site, const EffectRef& effect, const LayerSlot& slot) {
    const AEGP_LayerH layer = site.FindLayer(effect, slot.layer);
    // An unset slot still gets a request, with an empty rect, so that its checkout id exists when
    // the render asks for its pixels.
    if (!layer) return {{}, site.in.current_time};
    return {WholeSourceOf(site, layer),
            TimeToRead(site, layer, ParamReader(site.in).Choice<TimeSampling>(slot.timeSampling))};
}

}  // namespace

void SmartPreRender(const PF_InData& in, PF_PreRenderExtra& extra) {
    const auto checkOut = [&](EffectParam id, LayerRequest wanted) {
        // Copied from the host's request so that everything but the rect carries over.
        PF_RenderRequest request = extra.input->output_request;
        request.rect = wanted.rect;
        return Ask<PF_CheckoutResult>(extra.cb->checkout_layer, in.effect_ref, IndexOf(id),
                                      static_cast<int32_t>(id), &request, wanted.time, in.time_step,
                                      in.time_scale);
    };

    const PF_CheckoutResult input =
        checkOut(kInputLayer, {extra.input->output_request.rect, in.current_time});
    // The input alone decides the result rects; what the other checkouts return is dropped, so a
    // large texture layer does not enlarge the output.
    Include(extra.output->result_rect, input.result_rect);
    Include(extra.output->max_result_rect, input.max_result_rect);
    extra.output->flags = 0;

    const EffectSite site(in);
    const EffectRef effect(in);
    for (const LayerSlots& slots : {kCustomLayers, kForegroundLayers}) {
        for (const LayerSlot& slot : slots) checkOut(slot.layer, RequestFor(site, effect, slot));
    }
    // Asked for at the effect's full size and current time, with no time sampling of its own.
    checkOut(EffectParam::LuminanceLayer,
             {{.left = 0, .top = 0, .right = in.width, .bottom = in.height}, in.current_time});
}
