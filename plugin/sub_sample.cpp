/*
 * Renders one motion-blur sub-sample of the flare. AddFlares reads the controls, refreshes the
 * sequence flags, begins the sub-sample on the shared renderer and draws a flare for each light
 * that FindLights returns. FrameProgress carries over between calls: it tells whether a sub-sample
 * has begun the frame yet and whether this is the last. The last call either ends the frame or, if
 * none was begun, writes the picture without a flare. The caller must hold the host lock
 * throughout.
 */
#include "plugin/sub_sample.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "hostapi/pixels.h"
#include "plugin/common/param_values.h"
#include "plugin/flare_data.h"
#include "plugin/lights/lights.h"
#include "plugin/sequence_data.h"
#include "render/renderer.h"

namespace {

using Id = EffectParam;

int32_t Downsampled(int32_t size, PF_RationalScale factor) {
    // Multiplied in 64 bits before dividing, then cut off: 1921 at 1/2 gives 960.
    return static_cast<int32_t>(int64_t{size} * factor.num / factor.den);
}

// The flare that the controls describe, before any light has had its say.
FlareRequest ReadFlare(const ParamReader& params, Vec2 frameSize) {
    constexpr PF_Fixed kFullTurn = ToFixed(360);
    // Whole turns are dropped while the angle is still fixed-point, and the sign stays: 450
    // degrees become 90, and -450 become -90.
    const double degrees = FromFixed(params.Angle(Id::RotationOffset) % kFullTurn);
    // The center becomes a fraction of the frame: (480, 270) in 960 by 540 is (0.5, 0.5).
    // DrawLights multiplies light positions by the frame size again.
    return {.center = ToVec2(params.Point(Id::CenterPosition)) / frameSize,
            .rotation = static_cast<float>(degrees * std::numbers::pi / 180),
            .brightness = params.Slider(Id::Brightness),
            .scale = params.Slider(Id::Scale),
            .scaleOffset = params.Checked(Id::ScaleOffset) ? 1.0f : 0.0f,
            .color = params.Color(Id::Color)};
}

void BeginSubSample(const Scene& scene, FrameProgress& frame) {
    const PF_InData& in = scene.in;
    const ParamReader& params = scene.params;
    const Vec2 origin = {static_cast<float>(in.output_origin_x), static_cast<float>(in.output_origin_y)};
    // current_time already includes this sub-sample's delay, so timeSeconds moves on within the
    // frame. firstSample goes by whether a frame was begun, not by the sample's number, since
    // earlier sub-samples may have had nothing to draw.
    const FrameRequest request = {
        .output = *scene.layers.output,
        .bitDepth = scene.layers.bitDepth,
        .frameWidth = Truncate(scene.frameSize.x),
        .frameHeight = Truncate(scene.frameSize.y),
        .frameOffset = origin / scene.frameSize,
        .renderMode = params.Choice<RenderMode>(Id::RenderMode),
        .colorMode = params.Choice<ColorMode>(Id::ColorMode),
        .evolutionDegrees = static_cast<float>(FromFixed(params.Angle(Id::AnimationEvolution))),
        .timeSeconds = static_cast<float>(static_cast<double>(in.current_time) / in.time_scale),
        .useGpu = params.Checked(Id::Gpu),
        .firstSample = !frame.started,
        .sampleWeight = frame.sampleWeight};
    Check(BeginFrame(*gRenderer, in, request));
    // Marks the frame as begun once BeginFrame has succeeded. Later sub-samples stop here, so the
    // custom layers are loaded once per frame.
    if (std::exchange(frame.started, true)) return;

    CustomLayerWorlds customLayers;
    std::ranges::copy(scene.layers.custom, customLayers.begin());
    Check(LoadCustomLayers(*gRenderer, in, customLayers));
}

void DrawLights(const Scene& scene, const FlareDocument& document) {
    const Foreground foreground = {.worlds = scene.layers.foreground,
                                   .bitDepth = scene.layers.bitDepth,
                                   .method = scene.params.Choice<SampleMethod>(Id::SampleMethod),
                                   .radius = scene.params.Rounded(Id::LightRadius)};
    const bool tints = scene.params.Checked(Id::SampleColor);
    // Taken by value, so what sampling does to one light's flare stays with that light.
    for (auto [flare, depth] : FindLights(scene)) {
        const Vec2 pixel = flare.light * scene.frameSize;
        // The flag beside the depth tells a light without depth from one at depth 0. With tinting
        // off, sampling gets no color to write to.
        Check(SampleForegroundLayers(scene.in, foreground,
                                     {pixel.x, pixel.y, depth.value_or(0), depth.has_value()},
                                     flare.brightness, tints ? &flare.color : nullptr));
        DrawFlare(*gRenderer, document, flare);
    }
}

// What each render mode makes of the input where there is no flare at all.
void WriteWithoutFlare(const RenderLayers& layers, RenderMode mode) {
    // In the other modes the output stays the copy of the input that RenderFrame made.
    if (mode != RenderMode::OnBlack && mode != RenderMode::OnTransparent) return;
    // OnBlack clears the color and keeps each pixel's alpha; OnTransparent clears alpha too.
    WithPixelType(layers.bitDepth, [&]<typename Pixel>(Pixel) {
        for (int y = 0; y < layers.output->height; ++y) {
            for (Pixel& pixel : WorldRow<Pixel>(*layers.output, y))
                pixel = mode == RenderMode::OnBlack ? Pixel{.alpha = pixel.alpha} : Pixel{};
        }
    });
}

void AddFlares(PF_InData& in, PF_OutData& out, const RenderLayers& layers, FrameProgress& frame) {
    const Vec2 frameSize = {static_cast<float>(Downsampled(in.width, in.downsample_x)),
                            static_cast<float>(Downsampled(in.height, in.downsample_y))};
    // Comes before ReadFlare, which divides by the frame size. An early return leaves
    // frame.started as it was.
    if (frameSize.x <= 0 || frameSize.y <= 0 || layers.output->width <= 0 || layers.output->height <= 0)
        return;
    const ParamReader params(in);
    const Scene scene = {in, params, layers, frameSize, ReadFlare(params, frameSize)};
    // Written as a negated test so that NaN is turned away along with zero and negative values.
    if (!(scene.flare.brightness > 0 && scene.flare.scale > 0)) return;

    // Parameter and document stay checked out and locked until the lights are drawn, because
    // DrawFlare reads the document.
    const CheckedOutParam options(in, Id::Options);
    const auto document = LockFlare(in, options->u.arb_d.value, PF_Err_OUT_OF_MEMORY);
    // SmartRender already holds the host lock, so it must not be taken again here.
    SequenceSetup(in, out, HostLockIs::Held);
    *LockSequenceFlags(in) = FlagsFor(*document, layers.custom, layers.foreground);

    BeginSubSample(scene, frame);
    DrawLights(scene, *document);
}

}  // namespace

void RenderSubSample(PF_InData& in, PF_OutData& out, const RenderLayers& layers, FrameProgress& frame) {
    AddFlares(in, out, layers, frame);
    if (!frame.lastSample) return;
    // One begun sub-sample is enough to need EndFrame: a brightness keyed up from zero may leave
    // the first ones without a flare.
    if (!frame.started) return WriteWithoutFlare(layers, ParamReader(in).Choice<RenderMode>(Id::RenderMode));
    Check(EndFrame(*gRenderer));
}
