/*
 * Sends a lens object to the family that draws it, chosen by its type and, for the three types
 * made up of elements, by its shape parameter as well.
 */
#include "render/objects/objects.h"

namespace {

void DrawElements(RendererState& state, const LensObject& object) {
    switch (object.Choice<ShapeType>(Param::ShapeType)) {
    case ShapeType::Polygon: PrepareIris(state, object); break;
    case ShapeType::Circle: LayoutCircleElements(state, object); break;
    case ShapeType::Texture: PrepareCustomTexture(state, object); break;  // a flare goes on without it
    default: break;
    }
}

}  // namespace

void DrawLensObject(RendererState& state, const LensObject& object) {
    using enum LensObjectType;
    switch (object.type) {
    case Glow: return PrepareGlow(state, object);
    case Streak: return PrepareStreak(state, object);
    case Iris:
    case MultiIris:
    // These three types share their drawing routines. The shape alone picks the routine, which is
    // handed the object itself and so can still read its type.
    case LensOrbs: return DrawElements(state, object);
    case Shimmer: return PrepareShimmer(state, object);
    case Ring: return PrepareRing(state, object);
    case Hoop: return PrepareHoop(state, object);
    case Glint: return PrepareGlint(state, object);
    case Sparkle: return PrepareSparkle(state, object);
    case SpikeBall: return PrepareSpikeBall(state, object);
    case Caustic: return DrawCaustic(state, object);
    default: return;
    }
}
