// Elements that are an image of the texture library, or one of the host's custom layers.
#include <numbers>

#include "render/cpu/rasterizer.h"
#include "render/cpu/shape_shaders.h"
#include "render/gl/texture_upload.h"
#include "render/objects/elements.h"
#include "render/objects/object_program.h"
#include "render/objects/objects.h"

namespace {

constexpr float kSqrt2 = std::numbers::sqrt2_v<float>;

// Carries the image with the element, since both paths need its proportions and the CPU shader
// also reads from it.
struct CustomSettings : ElementSettings {
    PF_EffectWorld textureWorld{};
};

// Keeps the image's proportions: its longer side is 1.
Vec2 PreScale(const PF_EffectWorld& image) {
    // The cast avoids an integer division. An image of 200 by 100 has an aspect of 2 and becomes
    // {1, 0.5}; one of 100 by 200 becomes {0.5, 1}.
    const float aspect = static_cast<float>(image.width) / image.height;
    return aspect < 1 ? Vec2{aspect, 1} : Vec2{1, 1 / aspect};
}

void DrawOnGpu(const RendererState& state, const CustomSettings& custom, const ElementPose& pose) {
    const ObjectProgram program(state.customProgram, custom);
    program.SetCompletion(pose.completion);
    program.Set("customTex", 0)
        .Set("customPos", pose.place.position)
        .Set("customScale", pose.scale)
        .Set("customRotation", pose.place.rotation)
        .Set("customConvex", pose.place.shear)
        .Set("customBright", custom.brightness)
        .Set("customOrient", Rotation(custom.orientation))
        .Set("customPreScale", PreScale(custom.textureWorld));
    DrawUnitQuad(state);
}

void DrawOnCpu(RendererState& state, CustomSettings& custom, const ElementPose& pose) {
    const Rotation orient(custom.orientation), turn = pose.completion.Turn();
    Mesh mesh(state, Topology::Fan);
    for (const Vec2 corner : kQuadCorners) {
        // A square image's corners lie on the unit circle. The completion turns with the image.
        const Vec2 point = orient(corner * PreScale(custom.textureWorld) / kSqrt2) * pose.scale;
        // Maps the corner from -1..1 to the texture's 0..1. The direction leaves out the
        // orientation, which turns only the point.
        const Vec2 texture = (corner + 1) / 2, direction = turn(corner * pose.scale);
        mesh.Add(pose.place(point), {texture.x, texture.y, direction.x, direction.y});
    }
    const Vec2 extent = state.FrameSize() * pose.scale * (2 * kSqrt2);
    mesh.Draw(Render::CustomShader(custom, pose.completion, custom.brightness, *state.inData,
                                   custom.textureWorld, extent));
}

// Takes the settings by value because PoseElement writes the triggered values into them.
void DrawCustomTextures(RendererState& state, CustomSettings custom) {
    const std::optional<ElementPose> pose = PoseElement(state, custom);
    if (!pose || custom.brightness <= 0) return;  // an image has no outline
    if (state.gpuFrame) return DrawOnGpu(state, custom, *pose);
    DrawOnCpu(state, custom, *pose);
}

void LayoutTextureElements(RendererState& state, const LensObject& object, const PF_EffectWorld& image) {
    for (const ElementSettings& element : LayoutElements(state, object))
        DrawCustomTextures(state, {element, image});
}

}  // namespace

PF_Err PrepareCustomTexture(RendererState& state, const LensObject& object) {
    TextureEntry* entry = state.ElementTexture(object.TextureIndex());
    // An element without an image draws nothing and is not an error, so the rest of the flare
    // still renders.
    if (!entry || !entry->pixels) return PF_Err_NONE;
    // The lock comes before the upload and before World(), both of which work on the entry's
    // pixels. A failed lock is reported as lack of memory.
    if (!entry->Lock(*state.inData)) return PF_Err_OUT_OF_MEMORY;
    // Bound once, ahead of the loop over the elements: they all share this image, and DrawOnGpu
    // only names texture unit 0.
    if (state.gpuFrame) BindTexture(state, *entry, TextureStorage::Plain);
    LayoutTextureElements(state, object, entry->World());
    return PF_Err_NONE;
}
