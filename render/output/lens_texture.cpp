/*
 * Adds an image to the frame wherever the lights are near enough, on the GPU as quads over batches
 * of lights or on the CPU pixel by pixel. ApplyLensTexture finds, loads and locks the chosen
 * texture and gives up quietly if there is none. Both paths take their settings from the state and
 * rely on WantsLensTexture having ruled out a zero radius or scale. The CPU path adds to what the
 * frame holds and marks all of it as lit.
 */
#include "render/output/lens_texture.h"

#include <algorithm>
#include <array>

#include "hostapi/pixels.h"
#include "render/fast_pow.h"
#include "render/gl/shapes.h"
#include "render/gl/texture_upload.h"
#include "render/textures.h"

namespace {

// Also the length of both arrays sent to the shader.
constexpr size_t kLightsPerBatch = 8;

// Shared by both paths so that they fade by the same exponent: 0.2 at a falloff of 0 and 3.2 at 1.
float FalloffPower(const RendererState& state) {
    return 3 * state.lensTexFalloff + 0.2f;
}

// The custom layers are the last kCustomLayerCount entries of elementTextures, so layer 0 is found
// that many places before the end. The result can be null.
TextureEntry* ChosenEntry(RendererState& state) {
    if (const std::optional<int> layer = CustomLayerOf(state, TextureList::Glass, state.lensTextureIndex))
        return &state.elementTextures.end()[*layer - kCustomLayerCount];
    return state.GlassTexture(state.lensTextureIndex);
}

void DrawOnGpu(const RendererState& state, TextureEntry& entry) {
    BindTexture(state, entry, TextureStorage::Compressed);
    const ActiveProgram program(state.lensTextureProgram);
    program.Set("renderTex", 0).Set("texScale", state.lensTexScale).Set("texOffset", state.lensTexOffset);
    program.Set("texInten", state.lensTexBrightness).Set("texRadius", 1 / state.lensTexRadius);
    program.Set("texFalloff", FalloffPower(state));

    for (size_t first = 0; first < state.lightPositions.size(); first += kLightsPerBatch) {
        const size_t count = std::min(kLightsPerBatch, state.lightPositions.size() - first);
        // Zeroed for each batch, so unfilled places have brightness 0. Ten lights make one batch
        // of 8 and one of 2 with six such places.
        std::array<Vec2, kLightsPerBatch> positions{};
        std::array<float, kLightsPerBatch> brightness{};
        std::copy_n(&state.lightPositions[first], count, positions.begin());
        std::copy_n(&state.lightBrightness[first], count, brightness.begin());
        program.Set("lightPos", positions).Set("lightOn", brightness);
        DrawUnitQuad(state);
    }
}

// The sum of the lights at four points of a row.
Float4 Illumination(const RendererState& state, Float4 u, float v) {
    Float4 sum = 0;
    for (size_t i = 0; i < state.lightPositions.size(); ++i) {
        const Vec2 light = state.lightPositions[i];
        // The 0.01 under the root keeps the distance from falling below 0.1. At radius 1 and
        // brightness 1, a light gives 0.9 at its very centre.
        const Float4 distance = Sqrt(Square(light.x - u) + Square(light.y - v) + 0.01f);
        // Cut off at 0 for each light, or distant lights would darken the surroundings of near
        // ones.
        sum += Max((1 - distance / state.lensTexRadius) * state.lightBrightness[i], 0);
    }
    return sum;
}

void DrawOnCpu(const RendererState& state, const TextureEntry& entry, const FloatFrame& frame) {
    const int32_t width = state.bufferWidth, height = state.bufferHeight;
    PF_EffectWorld image = entry.World();
    // An image larger than the frame in either direction is averaged over an area, since single
    // samples would skip texels. The radius is a quarter of the step between samples: an image
    // 4000 wide in a frame of 1000 gives 1 texel.
    const bool magnified = width >= image.width && height >= image.height;
    const PF_Sampler<PF_Pixel> sampler =
        magnified ? state.inData->utils->subpixel_sample : state.inData->utils->area_sample;
    const PF_SampPB source = {.x_radius = magnified ? 0 : ToFixed(0.25 * image.width / width),
                              .y_radius = magnified ? 0 : ToFixed(0.25 * image.height / height),
                              .src = &image};

    frame.lit = {0, 0, width, height};
    for (int y = 0; y < height; ++y) {
        const float v = static_cast<float>(y) / height;
        // At scale 1 and an offset of -0.5 this equals v, so the image covers the frame exactly.
        // Rows that fall outside the image are skipped.
        const float tv = (v - 0.5f) * state.lensTexScale.y - state.lensTexOffset.y;
        if (!(tv >= 0 && tv <= 1)) continue;
        for (int x = 0; x < width; x += 4) {
            const Float4 u = (Float4(0, 1, 2, 3) + static_cast<float>(x)) / static_cast<float>(width);
            const Float4 tu = (u - 0.5f) * state.lensTexScale.x - state.lensTexOffset.x;
            // Points beside the image count as unlit, so the lane test below never samples outside
            // it.
            const Float4 light = Where((tu >= 0) & (tu <= 1), Illumination(state, u, v));
            if (!Any(light > 0)) continue;
            // Includes the division by 255 that brings the 8-bit texels to the range 0 to 1.
            const Float4 weight =
                FastPow(light, FalloffPower(state)) * (state.lensTexBrightness / PF_MAX_CHAN8);
            // The last group can reach past the row: at a width of 10, the one at x = 8 has two
            // lanes to write.
            for (int lane = 0; lane < std::min(4, width - x); ++lane) {
                if (!(light[lane] > 0)) continue;
                PF_Pixel texel{};
                sampler(state.inData->effect_ref, ToFixed(image.width * tu[lane]), ToFixed(image.height * tv),
                        &source, &texel);
                frame.Row(y)[x + lane] += Float4(texel.red, texel.green, texel.blue, 0) * weight[lane];
            }
        }
    }
}

}  // namespace

bool WantsLensTexture(const RendererState& state) {
    return state.lensTextureIndex != 0 && state.lensTexRadius > 0 && state.lensTexScale.x > 0 &&
           state.lensTexScale.y > 0 && !state.lightPositions.empty() && state.PixelCount() > 0;
}

void ApplyLensTexture(RendererState& state, const FloatFrame* frame) {
    // A GPU frame has had its texture before the read-back, so a call that passes its `frame` must
    // do nothing, or it would be added twice.
    if ((frame && state.gpuFrame) || !WantsLensTexture(state)) return;
    TextureEntry* entry = ChosenEntry(state);
    if (!entry) return;
    // The image has to be loaded before it can be locked, and both drawing paths need it locked.
    LoadGlassTexture(*state.inData, *entry);
    if (!entry->Lock(*state.inData)) return;
    frame ? DrawOnCpu(state, *entry, *frame) : DrawOnGpu(state, *entry);
}
