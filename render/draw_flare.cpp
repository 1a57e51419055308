/*
 * Draws one flare into the open frame: it copies the settings of the document and the request into
 * the shared RendererState, renders each drawn object from that state and composites the result.
 * The settings are read in a fixed order because later steps use what earlier ones stored: the
 * lens texture needs the light position and perspective from SetLight and the matte values from
 * ReadGlobals. Without an open frame nothing happens.
 */
#include <algorithm>

#include "render/cpu/cpu_frame.h"
#include "render/frame.h"
#include "render/objects/objects.h"
#include "render/objects/settings.h"
#include "render/random.h"
#include "render/textures.h"

namespace {

void SetLight(RendererState& state, const FlareDocument& globals, const FlareRequest& request) {
    state.lightPos = request.light;
    state.flareCenter = request.center;
    state.flareRotation = request.rotation;
    state.scaleFactor = request.scale / 100;
    state.perspectiveFactor = request.perspective;
    state.scaleOffsetFactor = globals.Checked(Param::GlobalScaleOffset) ? 1 : request.scaleOffset;

    const float brightness = request.brightness / 100;
    // Above 100% the brightness rises at 0.7 of the rate, so 200% gives 0.7 * 2 + 0.3 = 1.7. Both
    // branches give 1 at 100%, so there is no jump.
    const float eased = brightness > 1 ? 0.7f * brightness + 0.3f : brightness;
    state.brightnessFactor = (Percent(globals, Param::Brightness) + 1) * eased;

    // Flicker can take the brightness below 0, which would light the lens outside the light's radius.
    state.lightPositions.push_back(request.light);
    state.lightBrightness.push_back(std::max(state.brightnessFactor, 0.0f));
}

void SetFlareColor(RendererState& state, PF_Pixel color) {
    state.flareColor = RgbFromBytes(color);
    state.colorizeAmount = 0;
    if (state.colorMode == ColorMode::Multiply) return;

    // The tint is the colour at middle lightness; the whiter the colour, the less of it is taken.
    const auto [hue, lightness, saturation] = RgbToHsl(state.flareColor);
    state.flareColor = HslToRgb({hue, 0.5f, std::min(2 * lightness, 1.0f) * saturation});
    // The lightness up to which a colour counts as free of white. It is at most 0.5, which keeps
    // the divisor below at 0.5 or more.
    const float pure = std::min(saturation, 1.0f) / 2;
    const float whiteness = std::clamp((lightness - pure) / (1 - pure), 0.0f, 1.0f);
    // Doubling keeps the full tint until the whiteness passes 0.5. Saturation 1 at lightness 0.9
    // gives a whiteness of 0.4 / 0.5 = 0.8 and an amount of 0.4; white gives 0.
    state.colorizeAmount = std::min(1.0f, 2 * (1 - whiteness));
}

void ReadGlobals(RendererState& state, const FlareDocument& globals, int32_t seedOffset) {
    state.globalColor = RgbFromBytes(globals.Color(Param::Color));
    state.blendMode = globals.Choice<BlendMode>(Param::BlendMode);
    state.seed = AddSeeds(Truncate(globals.Slider(Param::Seed)), seedOffset);
    state.matteShape = globals.Choice<MatteShape>(Param::MatteShape);
    state.matteStartRange = Percent(globals, Param::StartRange);
    state.matteFade = Percent(globals, Param::FadeAmount);
    state.aberrationType = globals.Choice<AberrationType>(Param::AberrationType);
    state.aberrationIntensity = Percent(globals, Param::AberrationIntensity);
    state.aberrationSpread = Percent(globals, Param::AberrationSpread);
    state.saturationFactor = Percent(globals, Param::Saturation) + 1;
    state.contrastFactor = Percent(globals, Param::Contrast) + 1;
}

void ReadLensTexture(RendererState& state, const FlareDocument& globals) {
    state.lensTextureIndex = globals.TextureIndex();
    state.lensTexRadius = Percent(globals, Param::IlluminationRadius) * state.perspectiveFactor;
    state.lensTexBrightness = Percent(globals, Param::TextureBrightness) * MatteBoxFactor(state, 0);
    state.lensTexFalloff = globals.Slider(Param::TextureFalloff);
    state.lensTexOffset = PercentPoint(globals, Param::Offset) - 0.5f;
    const Vec2 scale = PercentPoint(globals, Param::Scale);
    // Kept as the inverse. A scale with a zero on either axis has no finite inverse and is stored
    // as it is.
    state.lensTexScale = scale.x != 0 && scale.y != 0 ? Vec2{1, 1} / scale : scale;
}

bool ShowsCustomLayer(const RendererState& state, const LensObject& object) {
    return object.Has(Param::ShapeType) && object.Choice<ShapeType>(Param::ShapeType) == ShapeType::Texture &&
           CustomLayerOf(state, TextureList::Elements, object.TextureIndex());
}

}  // namespace

void DrawFlare(RendererState& state, const FlareDocument& document, const FlareRequest& request) {
    if (!state.frameBegun) return;
    state.document = &document;
    SetLight(state, document, request);
    SetFlareColor(state, request.color);
    ReadGlobals(state, document, request.seedOffset);
    ReadLensTexture(state, document);

    if (!state.gpuFrame) BeginCpuFlare(state);
    for (const auto& object : document.objects) {
        if (!document.IsDrawn(*object)) continue;
        // Custom layers are uploaded when the first object needs them, then shared by the frame's
        // later lights and sub-samples, until CloseFrame clears the flag.
        if (state.gpuFrame && !state.customLayersUploaded && ShowsCustomLayer(state, *object)) {
            UploadCustomLayerTextures(state, *state.inData);
            state.customLayersUploaded = true;
        }
        DrawLensObject(state, *object);
    }
    CompositeFlare(state);
}
