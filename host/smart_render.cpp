// A render: the plug-in names the layers that it needs, the host draws them, and the plug-in renders.
#include "hostapi/smart_render.h"

#include <algorithm>
#include <chrono>

#include "host/host.h"
#include "host/services.h"

namespace standin {
namespace {

// Carries out one render as two commands to the plug-in, with the host's own drawing in between.
// During pre-render the plug-in's checkouts are recorded by id. The host then draws those layers
// and makes the output picture, and during the render command it hands both out. The callbacks are
// given only the effect reference, from which they find the running command and its shared state,
// so they may be called only while a RenderCommand is the one behind that reference.
struct RenderCommand : Command {
    using Command::Command;

    static RenderCommand& Of(PF_ProgPtr effect) { return static_cast<RenderCommand&>(Command::Of(effect)); }

    // Null for a parameter that names no layer with a picture.
    const Layer* LayerOf(const LayerCheckout& checkout) const {
        const Layer* layer = TheHost().LayerAt(checkout.index, settings.seconds);
        return layer && layer->source ? layer : nullptr;
    }

    Rendered result;
    std::map<int32_t, Picture> layers;  // by checkout id
};

// Rectangles that merely touch or lie apart give the all-zero rectangle, never one with negative
// sides. For example, 0,0,100,50 and 80,20,200,200 (left, top, right, bottom) give 80,20,100,50.
PF_LRect Intersection(PF_LRect a, PF_LRect b) {
    const PF_LRect both = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                           std::min(a.bottom, b.bottom)};
    return both.left < both.right && both.top < both.bottom ? both : PF_LRect{};
}

PF_Err CheckoutLayer(PF_ProgPtr effect, PF_ParamIndex index, int32_t id, const PF_RenderRequest* request,
                     int32_t time, int32_t, uint32_t, PF_CheckoutResult* result) {
    RenderCommand& command = RenderCommand::Of(effect);
    const LayerCheckout checkout = {index, request->rect, time};
    // The type is tested first, so a parameter that is no layer leaves no record. emplace keeps
    // the earlier entry when an id comes twice, and its false result is what reveals the repeat.
    if (TheHost().effect.params.at(index).param_type != PF_Param_LAYER ||
        !command.result.checkouts.emplace(id, checkout).second)
        return Misuse("checked out what is no layer, or used a checkout id twice");
    const Layer* layer = command.LayerOf(checkout);
    // A parameter without a picture is no error: it answers with empty rectangles, and its id
    // stays recorded so that the pixels may still be asked for.
    const PF_LRect bounds = layer ? layer->source->Bounds(command.settings.downsample) : PF_LRect{};
    return Answer("checkout_layer", result, {Intersection(bounds, request->rect), bounds});
}

// Runs between the two commands, once the checkouts are complete. Ids without a picture get no
// entry in the map, which CheckoutPixels turns into a null world.
void DrawLayers(RenderCommand& command) {
    const RenderSettings& settings = command.settings;
    for (const auto& [id, checkout] : command.result.checkouts) {
        const Layer* layer = command.LayerOf(checkout);
        if (!layer) continue;
        const PF_LRect area = Intersection(layer->source->Bounds(settings.downsample), checkout.request);
        // The checkout's time is in units of time_scale, and the source counts from the layer's
        // offset. At 24 units a second, time 48 with an offset of half a second draws the source
        // at 1.5 seconds.
        const double seconds = Seconds({checkout.time, command.in.time_scale}) - Seconds(layer->offset);
        command.layers.emplace(id,
                               layer->source->Draw(area, seconds, settings.bitDepth, settings.downsample));
    }
}

PF_Err CheckoutPixels(PF_ProgPtr effect, int32_t id, PF_EffectWorld** pixels) {
    RenderCommand& command = RenderCommand::Of(effect);
    // Tells an id that was never checked out, which is misuse, from one whose layer has no
    // picture, which gets a null world and no error.
    if (!command.result.checkouts.contains(id))
        return Misuse("asked for a layer that pre-render had not named");
    const auto layer = command.layers.find(id);
    return Answer("checkout_layer_pixels", pixels,
                  layer == command.layers.end() ? nullptr : &layer->second.World());
}

PF_Err CheckoutOutput(PF_ProgPtr effect, PF_EffectWorld** output) {
    return Answer("checkout_output", output, &RenderCommand::Of(effect).result.picture.World());
}

// Time adds up over both commands, without the host's drawing between them, while the error is
// that of the latest command. Render stops after a failed pre-render, so the second command cannot
// overwrite an earlier error.
void SendTimed(PF_Cmd selector, RenderCommand& command, void* extra) {
    const auto start = std::chrono::steady_clock::now();
    command.result.error = TheHost().Send(selector, command, extra);
    command.result.milliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

PF_Err CopyPixels(PF_ProgPtr effect, PF_EffectWorld* source, PF_EffectWorld* target, PF_Rect* sourceRect,
                  PF_Rect* targetRect) {
    if (sourceRect || targetRect || source->width != target->width || source->height != target->height)
        return Misuse("asked for a copy that is not of a whole picture to one of its size");
    if (TheLedger().Fails("copy")) return kRefused;
    WithPixelType(Command::Of(effect).settings.bitDepth, [&]<typename Pixel>(Pixel) {
        // Goes row by row because the two pictures may differ in rowbytes even when their sizes
        // agree.
        for (int y = 0; y < source->height; ++y)
            std::ranges::copy(WorldRow<Pixel>(*source, y), WorldRow<Pixel>(*target, y).begin());
    });
    return PF_Err_NONE;
}

Rendered Host::Render(const RenderSettings& settings) {
    RenderCommand command(settings);
    // value_or evaluates its argument even when a region is set, so the effect's layer needs a
    // source in either case.
    const PF_RenderRequest request = {
        settings.region.value_or(project.EffectLayer().source->Bounds(settings.downsample))};
    const auto bitDepth = static_cast<int16_t>(settings.bitDepth);

    PF_PreRenderInput preInput = {request, bitDepth};
    PF_PreRenderOutput preOutput = {};
    PF_PreRenderCallbacks preCallbacks = {CheckoutLayer};
    PF_PreRenderExtra preExtra = {&preInput, &preOutput, &preCallbacks};
    SendTimed(PF_Cmd_SMART_PRE_RENDER, command, &preExtra);
    // The result still carries the error, the time and the checkouts made so far. The move is
    // spelled out because a member of a local variable is not moved implicitly.
    if (command.result.error) return std::move(command.result);

    DrawLayers(command);
    // The plug-in decides the size of the output. A result of 10,5,110,55 makes a picture of 100
    // by 50 whose origin is 10,5, and one left at zero makes an empty picture.
    const PF_LRect area = preOutput.result_rect;
    command.result.picture = Picture(area.right - area.left, area.bottom - area.top, bitDepth, /*padding=*/1);
    command.in.output_origin_x = area.left;
    command.in.output_origin_y = area.top;

    PF_SmartRenderInput input = {request, bitDepth};
    PF_SmartRenderCallbacks callbacks = {CheckoutPixels, CheckoutOutput};
    PF_SmartRenderExtra extra = {&input, &callbacks};
    SendTimed(PF_Cmd_SMART_RENDER, command, &extra);
    return std::move(command.result);
}

}  // namespace standin
