// The polygon of a lens's iris, whose blades can be rounded and notched.
#include <cmath>

#include "render/cpu/rasterizer.h"
#include "render/cpu/shape_shaders.h"
#include "render/objects/elements.h"
#include "render/objects/object_program.h"
#include "render/objects/objects.h"

namespace {

// A curved side is drawn in several segments; the more sides, the fewer each needs.
int SegmentsPerSide(const IrisSettings& iris) {
    if (iris.roundness == 0 && iris.notching == 0) return 1;
    // Six rounded sides get 11 - 3 = 8 segments each, and a notch adds one for the drop at the
    // end. RimPoint divides by this number, which stays positive up to 21 sides.
    return 11 - iris.sides / 2 + (iris.notching != 0);
}

// On a polygon whose corners lie on the unit circle.
Vec2 RimPoint(const IrisSettings& iris, int index) {
    const int segments = SegmentsPerSide(iris);
    const int segment = index % segments;
    const float sideAngle = 2 * kPi / iris.sides;
    // The integer division comes first and gives the side: with 8 segments, index 10 is segment 2
    // of side 1.
    const float start = iris.orientation + index / segments * sideAngle;

    // A notched blade rises along its side and drops back just before the next corner.
    const bool atNotch = iris.notching != 0 && segment == segments - 1;
    // Puts the last point 0.05 radians before the corner at a notching of 1, which is 0.952 along
    // a side of a hexagon. The next index starts the following side at its unraised corner, which
    // makes the drop.
    const float along = atNotch ? 1 - std::abs(iris.notching * 0.05f) / sideAngle : float(segment) / segments;
    const Vec2 straight = Mix(Direction(start), Direction(start + sideAngle), along);
    const Vec2 round = Direction(start + along * sideAngle);
    // A roundness of 0 gives the straight side and 1 the arc; a negative one continues past the
    // straight side towards the centre. The notch raises the rim by up to a tenth at a notching of
    // 1.
    return Mix(straight, round, iris.roundness) * (1 + along * iris.notching * 0.1f);
}

// Pinches the shape towards its y axis and draws it out to the right.
Vec2 Distorted(Vec2 point, float distort) {
    // At a distort of 1 this is the cube of x. 0.5 becomes 0.125 and is then doubled to 0.25,
    // while -0.5 becomes -0.125 and is halved to -0.0625.
    const float x = point.x * Mix(1.0f, point.x * point.x, distort);
    return {x * (x >= 0 ? 1 + distort : 1 - 0.5f * distort), point.y};
}

void DrawOnGpu(const RendererState& state, const IrisSettings& iris, const ElementPose& pose,
               int totalSides) {
    const ObjectProgram program(state.irisProgram, iris);
    program.SetCompletion(pose.completion);
    program.SetOutline(pose.outline);
    program.Set("irisPos", pose.place.position)
        .Set("irisScale", pose.scale)
        .Set("irisRotation", pose.place.rotation)
        .Set("irisConvex", pose.place.shear)
        .Set("irisData", Vec2{iris.smoothness, iris.brightness})
        .Set("irisSides", iris.sides)
        .Set("irisTotalSides", totalSides)
        .Set("irisRoundness", iris.roundness)
        .Set("irisNotching", iris.notching)
        .Set("irisOrient", iris.orientation)
        .Set("irisDistort", iris.distort);
    // The centre, the rim points, and the first rim point again to close the fan, as in the loop
    // of DrawOnCpu.
    DrawIndexedFan(state, totalSides + 2);
}

void DrawOnCpu(RendererState& state, const IrisSettings& iris, const ElementPose& pose, int totalSides) {
    const Rotation turn = pose.completion.Turn();
    Mesh mesh(state, Topology::Fan);
    // The first value is 1 here and 0 on the rim, so interpolation tells the shader how far in a
    // pixel lies.
    mesh.Add(pose.place.position, {1});
    for (int i = 0; i <= totalSides; ++i) {
        // The remainder brings the last step back to point 0, so the fan closes without a gap.
        const Vec2 point = Distorted(RimPoint(iris, i % totalSides), iris.distort) * pose.scale;
        const Vec2 direction = turn(DirectionOf(point));
        mesh.Add(pose.place(point), {0, 0, direction.x, direction.y});
    }

    // Bent far enough inwards, a triangle's rim first runs backwards round the centre as it leaves
    // a corner, and those parts of the fan face the other way. This starts at a roundness of about
    // -0.705; a square would need about -1.75.
    const bool insideOut = iris.sides == 3 && iris.roundness <= -0.7f;
    if (insideOut) state.rasterFlags |= kRasterTwoSided;
    mesh.Draw(Render::IrisShader(iris, pose.completion, {iris.brightness, iris.smoothness, pose.outline}));
    // Put back after the draw, so that the next object does not inherit the two-sided flag.
    state.rasterFlags = kRasterDefault;
}

void LayoutPolygonElements(RendererState& state, const LensObject& object, IrisSettings iris) {
    for (const ElementSettings& element : LayoutElements(state, object)) {
        // Replaces only the inherited part. The polygon's own fields survive, while whatever the
        // trigger changed in the previous element is overwritten.
        static_cast<ElementSettings&>(iris) = element;
        DrawIrises(state, iris);
    }
}

}  // namespace

void DrawIrises(RendererState& state, IrisSettings& iris) {
    const std::optional<ElementPose> pose = PoseElement(state, iris);
    if (!pose) return;
    // Both paths get the same count, as the fan's length and the wrap at its end depend on it.
    const int totalSides = iris.sides * SegmentsPerSide(iris);
    if (state.gpuFrame) return DrawOnGpu(state, iris, *pose, totalSides);
    DrawOnCpu(state, iris, *pose, totalSides);
}

void PrepareIris(RendererState& state, const LensObject& object) {
    IrisSettings shape;
    shape.sides = Truncate(object.Slider(Param::PolygonSides));
    shape.roundness = Percent(object, Param::PolygonRoundness);
    shape.notching = Percent(object, Param::BladeNotching);
    LayoutPolygonElements(state, object, shape);
}
