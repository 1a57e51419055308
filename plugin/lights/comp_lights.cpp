// "Track Lights": a flare for each of the composition's lights.
#include <algorithm>
#include <string_view>

#include "framework/system/text.h"
#include "plugin/common/layer_sampler.h"
#include "plugin/lights/flicker.h"
#include "plugin/lights/lights.h"
#include "plugin/times.h"

namespace {

using Id = EffectParam;

// Keeps the seeds of different layers apart: with a "Random Seed" of 7, layers 0, 1 and 2 flicker
// by 7, 1007 and 2007.
constexpr int32_t kFlickerSeedsPerLayer = 1000;
constexpr int32_t kFlareSeedsPerLayer = 324;
constexpr double kDazzlingPerspective = 20;  // a light that comes still closer is dimmed to make up for it

// The type of light is asked for only once the layer is known to be a light, as other layers have
// none.
bool CastsFromAPoint(const EffectSite& site, AEGP_LayerH layer) {
    return Ask<AEGP_ObjectType>(site.layers->AEGP_GetLayerObjectType, layer) == AEGP_ObjectType_LIGHT &&
           Ask<AEGP_LightType>(Suite<AEGP_LightSuite>(site.in)->AEGP_GetLightType, layer) !=
               AEGP_LightType_AMBIENT;
}

// The in point counts and the out point does not: with an in point of 10 and a duration of 50, the
// times 10 to 59 pass. Layers may give their times in another scale, so both are converted to that
// of compTime first.
bool IsInTime(const EffectSite& site, AEGP_LayerH layer) {
    const auto read = [&](auto function) {
        return InScale(Ask<A_Time>(function, layer, AEGP_LTimeMode_CompTime), site.compTime.scale);
    };
    const int64_t sinceInPoint = site.compTime.value - read(site.layers->AEGP_GetLayerInPoint);
    return sinceInPoint >= 0 && sinceInPoint < read(site.layers->AEGP_GetLayerDuration);
}

bool IsSelected(const EffectSite& site, AEGP_LayerH layer, SelectLights selection) {
    // "Off" asks for layers whose video is switched off, so the flag is compared with the choice,
    // not just tested.
    return selection == SelectLights::All ||
           site.HasFlag(layer, AEGP_LayerFlag_VIDEO_ACTIVE) == (selection == SelectLights::On);
}

bool HasWantedName(const EffectSite& site, AEGP_LayerH layer, NameStartsWith wanted) {
    if (wanted == NameStartsWith::Anything) return true;
    // Only the layer's own name is compared; the source's is fetched because the call fills in
    // both.
    char layerName[AEGP_MAX_LAYER_NAME_SIZE] = "";
    char sourceName[AEGP_MAX_LAYER_NAME_SIZE];
    Check(site.layers->AEGP_GetLayerName(layer, layerName, sourceName));
    const std::string_view name = layerName;
    if (wanted == NameStartsWith::Light) return name.starts_with("Light");
    // Relies on the letters following one another in the enum: two places after LetterA is 'C'.
    // Unlike "Light", a letter matches in either case, and an empty name matches none.
    const auto letter =
        static_cast<char>('A' + static_cast<int>(wanted) - static_cast<int>(NameStartsWith::LetterA));
    return EqualsNoCase(name.substr(0, 1), {&letter, 1});
}

// An amount of 0 keeps the colour and 1 multiplies it by the light's. Red 200 under a light of
// 0.5, mixed by half, becomes (0.25 + 0.5) * 200 = 150.
PF_Pixel MixIn(PF_Pixel color, AEGP_ColorVal light, double amount) {
    const auto mix = [amount](uint8_t channel, double lit) {
        return LimitedToByte((amount * lit + (1 - amount)) * channel);
    };
    return {.alpha = PF_MAX_CHAN8,
            .red = mix(color.red, light.redF),
            .green = mix(color.green, light.greenF),
            .blue = mix(color.blue, light.blueF)};
}

void TakeOnLook(FlareRequest& flare, const ParamReader& params, const EffectSite& site, AEGP_LayerH layer,
                double perspective) {
    if (!params.Checked(Id::DisableLightPerspective)) flare.perspective = static_cast<float>(perspective);
    if (params.Checked(Id::UseLightColor)) {
        flare.color = MixIn(flare.color, site.LayerValue(layer, AEGP_LayerStream_COLOR).color,
                            params.Slider(Id::LightColorMix) / 100.0);
    }
    // A light's intensity is a percentage, so 100 leaves brightness and scale as they are. At a
    // perspective of 40 the brightness is also halved, 20 / 40; the scale has no such limit.
    const double intensity = site.LayerValue(layer, AEGP_LayerStream_INTENSITY).one_d / 100;
    if (params.Checked(Id::UseLightIntensity))
        flare.brightness *= static_cast<float>(intensity * std::min(kDazzlingPerspective / perspective, 1.0));
    if (params.Checked(Id::UseScaleFromIntensity)) flare.scale *= static_cast<float>(intensity);
}

}  // namespace

Lights FindCompLights(const Scene& scene) {
    const ParamReader& params = scene.params;
    const EffectSite site(scene.in);
    const Camera camera = CameraForLights(site);
    const auto selection = params.Choice<SelectLights>(Id::SelectLights);
    const auto wantedName = params.Choice<NameStartsWith>(Id::NameStartsWith);

    Lights lights;
    float flicker = 0;
    const auto layerCount = Ask<int32_t>(site.layers->AEGP_GetCompNumLayers, site.comp);
    // The index counts the layers of every kind, and the seeds are made from it, so moving a light
    // in the stack changes its flicker and its random look.
    for (int32_t index = 0; index < layerCount; ++index) {
        const auto layer = Ask<AEGP_LayerH>(site.layers->AEGP_GetCompLayerByIndex, site.comp, index);
        if (!CastsFromAPoint(site, layer) || !IsInTime(site, layer) || !IsSelected(site, layer, selection) ||
            !HasWantedName(site, layer, wantedName))
            continue;
        const Point4 position = TranslationOf(site.LayerToWorld(layer));
        const auto seen = camera.Project(position);
        // A light that the camera cannot project gets no flare.
        if (!seen) continue;

        // Without "Randomize Multiple Flares" the flicker of the first light found serves the rest
        // as well, which also spares them the walk over the frames.
        if (lights.empty() || params.Checked(Id::RandomizeMultipleFlares))
            flicker =
                ComputeFlicker(scene.in, index * kFlickerSeedsPerLayer + params.Rounded(Id::FlickerSeed));
        FlareRequest flare = scene.flare;
        flare.light = ToVec2({.x = seen->x, .y = seen->y});
        // Added before TakeOnLook multiplies the brightness, so a dim light flickers less in
        // proportion.
        flare.brightness += flicker;
        if (params.Checked(Id::RandomizeLights)) flare.seedOffset = (index + 1) * kFlareSeedsPerLayer;
        TakeOnLook(flare, params, site, layer, seen->perspective);
        lights.push_back({flare, static_cast<float>(position.z)});
    }
    return lights;
}
