// Elements: the discs, polygons and images that Iris, Multi Iris and Lens Orbs are made of. Ring and Caustic
// borrow their drawing.
#pragma once

#include <vector>

#include "render/objects/placement.h"

struct ElementSettings : ObjectSettings, CompletionSettings {
    Vec2 elementOffset;  // added to the object's position
    float borderThick = 0;
    float borderSmooth = 0;
    float borderIntensity = 0;
    float convex = 0;
    float orientation = 0;  // of a polygon or an image, before it is stretched
    float smoothness = 0;   // the soft edge, as a share of the radius
    float rotation = 0;
    AutoRotate autoRotate = AutoRotate::None;
};

struct CircleSettings : ElementSettings {
    float insideSmooth = 0;
    float chroma = 0;  // a ring's thickness; 0 for a disc
};

struct IrisSettings : ElementSettings {
    int sides = 0;
    float roundness = 0;  // negative bends the sides inwards
    float notching = 0;
    float distort = 0;
};

// One element for an Iris; for the other two types, all that they scatter.
std::vector<ElementSettings> LayoutElements(RendererState& state, const LensObject& object);

// An element as it is drawn.
struct ElementPose {
    Placement place;
    Vec2 scale;
    Completion completion;
    Outline outline;
};

// Applies the trigger to `element`. Nothing if it is too small or too dark to show.
std::optional<ElementPose> PoseElement(const RendererState& state, ElementSettings& element);

// Both leave their settings as the trigger has changed them.
void DrawCircles(RendererState& state, CircleSettings& circle);
void DrawIrises(RendererState& state, IrisSettings& iris);
