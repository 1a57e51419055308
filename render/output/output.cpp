#include "render/output/output.h"

#include <cstring>
#include <utility>

#include "render/objects/settings.h"
#include "render/output/aberration.h"
#include "render/output/host_pixels.h"
#include "render/output/lens_texture.h"

namespace {

// Scaling the saturation at a fixed hue and lightness just scales each channel's distance from the lightness.
Rgb4 Saturated(Rgb4 color, Float4 factor) {
    const Float4 brightest = Brightest(color);
    Float4 lightness = (brightest + Darkest(color)) * 0.5f;
    if (const Mask4 nearWhite = IsNearWhite(lightness); Any(nearWhite)) {
        const Float4 raise = Where(nearWhite, kNearWhiteRaise);
        const Mask4 red = color.r == brightest, green = (!red) & (color.g == brightest);
        color = color + Rgb4{Where(red, raise), Where(green, raise), Where(!(red | green), raise)};
        lightness += raise * 0.5f;
    }
    return color * factor + lightness * (1 - factor);
}

// Rises through 0.5 at 0.5. The bounds keep the eighth power clear of overflow and of slow denormals.
Float4 SCurve(Float4 value) {
    return 1 - 1 / (Square(Square(Clamp(Square(value * 2), 1e-8f, 1e8f))) + 1);
}

void ApplyColorCorrection(const RendererState& state, std::span<FramePixel> row) {
    if (state.saturationFactor == 1 && state.contrastFactor == 1) return;
    const Float4 ceiling = state.bitDepth == 32 ? INFINITY : 1;
    const Float4 saturation = state.saturationFactor, k = state.contrastFactor;
    const auto correct = [&](auto contrast) {
        ChangeColors(row, [=](Rgb4 color) {
            const Rgb4 limited = color.Map([=](Float4 v) { return Min(v, ceiling); });
            return Saturated(limited, saturation).Map([=](Float4 v) { return Max(contrast(v), 0); });
        });
    };
    if (state.contrastFactor > 1) {
        correct([=](Float4 v) { return (k - 1) * SCurve(v) + (2 - k) * v; });
    } else {
        correct([=](Float4 v) { return k * v + (1 - k) * 0.5f; });
    }
}

// Settings under which an object's brightness is its trigger value, if a preview is wanted.
std::optional<ObjectSettings> TakeTriggerPreview(RendererState& state) {
    const LensObject* object = std::exchange(state.triggerPreviewObject, nullptr);
    if (!object || !object->Has(Param::PreviewTrigger) || !object->Checked(Param::PreviewTrigger)) return {};
    ObjectSettings settings{};
    static_cast<TriggerArea&>(settings) = ReadTriggerArea(*object);
    settings.triggerMode = TriggerMode::ObjectPosition;
    settings.invertTrigger = false;
    settings.triggerActive = true;
    return settings;
}

void DrawTriggerPreview(const RendererState& state, ObjectSettings settings, const FloatFrame& frame, int y) {
    const float v = static_cast<float>(y) / state.bufferHeight;
    for (int x = 0; x < frame.width; ++x) {
        TriggerValue(state, settings, {static_cast<float>(x) / frame.width, v});
        frame.Row(y)[x] += Float4(0.5f * settings.triggerValue, 0, 0, 0);
    }
}

}  // namespace

// As much as possible happens to one row at a time, while it is in the cache.
void WriteOutput(RendererState& state, const FloatFrame& frame, const RowPass& firstPass) {
    const bool wholeFramePasses =
        (!state.gpuFrame && WantsLensTexture(state)) || WantsChromaticAberration(state);
    if (wholeFramePasses) {
        for (int y = frame.lit.y0; firstPass && y < frame.lit.y1; ++y) firstPass(frame.LitPart(y));
        ApplyLensTexture(state, &frame);
        ApplyChromaticAberration(state, frame);
    }

    // Low contrast lifts black.
    const std::optional<ObjectSettings> trigger = TakeTriggerPreview(state);
    if (trigger || state.contrastFactor < 1) frame.lit = {0, 0, state.bufferWidth, state.bufferHeight};

    for (int y = 0; y < state.bufferHeight; ++y) {
        if (y < frame.lit.y0 || y >= frame.lit.y1) {
            WriteHostRow(state, y, 0, {});
            continue;
        }
        const std::span<FramePixel> row = frame.LitPart(y);
        if (firstPass && !wholeFramePasses) firstPass(row);
        ApplyColorCorrection(state, row);
        if (trigger) DrawTriggerPreview(state, *trigger, frame, y);
        WriteHostRow(state, y, frame.lit.x0, row);
        // Cheaper now than at the start of the next frame.
        if (!state.gpuFrame) std::memset(row.data(), 0, row.size_bytes());
    }
    frame.lit = {};
}
