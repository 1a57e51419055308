// Everything round: the Ring, and the discs of the other families.
#include <algorithm>

#include "render/cpu/rasterizer.h"
#include "render/cpu/shape_shaders.h"
#include "render/objects/elements.h"
#include "render/objects/object_program.h"
#include "render/objects/objects.h"

namespace {

// A ring's feathering is a share of its thickness, which the trigger may change. False if none is left.
bool ShapeRing(const RendererState& state, CircleSettings& ring) {
    // Discs have already been dimmed by the matte in LayoutElements. A ring does not pass through
    // there, so the factor is applied here, once.
    ring.brightness *= MatteFactor(state, ring);
    // The offset is in percent, hence the division. Only the upper end is capped: a trigger that
    // drives the thickness to zero or below makes the function return false, and the ring is
    // skipped.
    ring.chroma = std::min(1.0f, ring.Triggered(ring.chroma, ring.thicknessOffset / 100));
    // Needs the thickness as the trigger has just left it. The added 0.01 keeps a ring with no
    // feathering from having a zero-width edge. With a feathering of 0.49 and a thickness of 0.5
    // this gives 0.255.
    ring.insideSmooth = ring.chroma * ring.insideSmooth + 0.01f;
    ring.smoothness = ring.chroma * ring.smoothness + 0.01f;
    return ring.chroma > 0;
}

void DrawOnGpu(const RendererState& state, const CircleSettings& circle, const ElementPose& pose) {
    const ObjectProgram program(state.circleProgram, circle);
    program.SetCompletion(pose.completion);
    program.SetOutline(pose.outline);
    program.Set("circlePos", pose.place.position)
        .Set("circleScale", pose.scale)
        .Set("circleRotation", pose.place.rotation)
        .Set("circleConvex", pose.place.shear)
        .Set("circleBrightness", circle.brightness)
        .Set("circleSmooth", circle.smoothness)
        .Set("circleChroma", circle.chroma)
        .Set("insideSmooth", circle.insideSmooth);
    DrawUnitQuad(state);
}

void DrawOnCpu(RendererState& state, const CircleSettings& circle, const ElementPose& pose) {
    const Rotation turn = pose.completion.Turn();
    Mesh mesh(state, Topology::Fan);
    for (const Vec2 corner : kQuadCorners) {
        // The direction is taken from the scaled corner, so the completion's angle follows the
        // stretched shape, while the mesh also carries the plain corner.
        const Vec2 point = corner * pose.scale, direction = turn(point);
        mesh.Add(pose.place(point), {corner.x, corner.y, direction.x, direction.y});
    }
    const Render::FilledShape disc(circle.brightness, circle.smoothness, pose.outline);
    mesh.Draw(Render::CircleShader(circle, pose.completion, disc, circle.chroma, circle.insideSmooth));
}

}  // namespace

void DrawCircles(RendererState& state, CircleSettings& circle) {
    const std::optional<ElementPose> pose = PoseElement(state, circle);
    if (!pose) return;
    // Has to follow PoseElement, which applies the trigger that ShapeRing relies on.
    if (circle.object->type == LensObjectType::Ring && !ShapeRing(state, circle)) return;
    if (state.gpuFrame) return DrawOnGpu(state, circle, *pose);
    DrawOnCpu(state, circle, *pose);
}

void PrepareRing(RendererState& state, const LensObject& object) {
    CircleSettings ring{{PrepareObjectSettings(state, object), ReadCompletion(object)}};
    ApplyScale(ring, 0.2f);
    ApplyBrightness(ring, 0.1f);
    ring.rotation = -ObjectRotation(state, object);
    ring.autoRotate = object.Choice<AutoRotate>(Param::AutoRotate);
    ring.convex = Percent(object, Param::ConvexRoundness);
    ring.chroma = Percent(object, Param::RingThickness);
    // A slider at 100 gives 0.49. With the 0.01 from ShapeRing, the two edges of a ring of
    // thickness 1 add up to exactly 1.
    ring.smoothness = object.Slider(Param::OutsideFeathering) * 0.0049f;
    ring.insideSmooth = object.Slider(Param::InsideFeathering) * 0.0049f;
    DrawCircles(state, ring);
}

void LayoutCircleElements(RendererState& state, const LensObject& object) {
    for (const ElementSettings& element : LayoutElements(state, object)) {
        // A copy, because DrawCircles changes its settings. The ring's own fields stay 0.
        CircleSettings disc{element};
        DrawCircles(state, disc);
    }
}
