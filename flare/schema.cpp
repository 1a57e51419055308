// Which parameters the global block and each type of lens object have, in which order, with which
// defaults and ranges.
#include <algorithm>
#include <optional>
#include <vector>

#include "flare/document.h"

namespace {

using Records = std::vector<FlareParameter>;
using enum SliderDisplay;

struct Range {
    float minimum, maximum;
};
// IsBounded tests minimum < maximum, which 0 and 0 fail, so Clamp hands numbers back unchanged for
// records with this range.
constexpr Range kUnbounded = {0, 0};
// These name the bare bool arguments in the tables below. kOn also stands among the defaults in
// TypeSchemas, where it turns into the number 1.
constexpr bool kOff = false, kOn = true, kWithLinkBox = true, kWithEnableBox = true;

// These are pointers to the factories, and a call through a pointer cannot use default arguments.
// That suits these three, which have none; Point and Color need real functions to keep theirs.
constexpr auto Group = FlareParameter::InitGroup;
constexpr auto Popup = FlareParameter::InitPopup;
constexpr auto Texture = FlareParameter::InitTexture;

FlareParameter Slider(UiText label, Param id, float initial, Range range, SliderDisplay display) {
    return FlareParameter::InitSlider(label, id, initial, range.minimum, range.maximum, display);
}

// An initial pair such as {100, 100} leaves PointValue::linked at 1, for points without a link box
// too. The linkBox argument sets only offersLink.
FlareParameter Point(UiText label, Param id, PointValue initial, Range range, SliderDisplay display,
                     bool linkBox = false) {
    return FlareParameter::InitPoint(label, id, initial, range.minimum, range.maximum, display, linkBox);
}

FlareParameter Color(UiText label, Param id, int red, int green, int blue, bool enableBox = false) {
    // Packs the channels with red lowest, so that they land on ColorValue's red, green and blue in
    // memory: 126, 146, 180 becomes 0xB4927E, stored as the bytes 7E 92 B4 00. Each channel must
    // lie within 0 to 255, or it spills into the next. The state of the enable box is not part of
    // the number and starts at 0.
    return FlareParameter::InitColorOrCheckbox(label, id, red | green << 8 | blue << 16, true, enableBox);
}

FlareParameter Checkbox(UiText label, Param id, bool on) {
    // A check box shares the colour factory because both defaults are a 32-bit integer; the bool
    // becomes 0 or 1.
    return FlareParameter::InitColorOrCheckbox(label, id, on, false);
}

Records GlobalRecords() {
    // Rows are told apart by id, not by label: "Scale" and "Brightness" each appear twice here
    // under different ids. The reverse also holds across blocks, as Param::Scale is a point here
    // but a slider in the lens objects, and Param::Brightness runs from -100 to 100 here but from
    // 0 to 1000 there. Code that reads a value by id must know which block it came from.
    return {
        Group("Common Settings"),
        Slider("Scale", Param::GlobalScale, 100, {0, 1000}, Percent),
        Checkbox("Scale Offset", Param::GlobalScaleOffset, kOff),
        Slider("Aspect Ratio", Param::AspectRatio, 1, {0, 20}, TwoDecimals),
        Popup("Blend Mode", Param::BlendMode, "Add|Screen", 0),
        Color("Color", Param::Color, 126, 146, 180),
        Slider("Global Seed", Param::Seed, 5000, {0, 100000}, Whole),
        Group("Matte Box Controls"),
        Popup("Shape", Param::MatteShape, "None|Box|Ellipse", 0),
        Slider("Start Range", Param::StartRange, 25, {0, 5000}, OneDecimal),
        Slider("Fade Amount", Param::FadeAmount, 25, {0, 500}, OneDecimal),
        Group("Lens Texture"),
        Texture("Texture Image", TextureList::Glass),
        Slider("Illumination Radius", Param::IlluminationRadius, 100, {0, 1000}, OneDecimal),
        Slider("Falloff", Param::TextureFalloff, 0.5, {0, 1}, OneDecimal),
        Slider("Brightness", Param::TextureBrightness, 50, {0, 500}, OneDecimal),
        Point("Scale", Param::Scale, {100, 100}, {0, 500}, Percent, kWithLinkBox),
        Point("Offset", Param::Offset, {0, 0}, kUnbounded, OneDecimal),
        Group("Chromatic Aberration"),
        Popup("Aberration Type", Param::AberrationType, "None|Purple Fringe|Red/Blue Shift", 0),
        Slider("Intensity", Param::AberrationIntensity, 0, {0, 500}, OneDecimal),
        Slider("Spread", Param::AberrationSpread, 100, {0, 500}, Percent),
        Group("Color Correction"),
        Slider("Brightness", Param::Brightness, 0, {-100, 100}, Percent),
        Slider("Contrast", Param::Contrast, 0, {-100, 100}, Percent),
        Slider("Saturation", Param::Saturation, 0, {-100, 100}, Percent),
    };
}

// The sections that the types share.

Records CommonSettings() {
    // Other functions look up some of these rows by id. Scale and Distance mark where the rotation
    // rows go, and CommonSettingsOf replaces or removes Distance, Translation and Custom
    // Translation for some types. Before dropping or renaming an id here, check those places,
    // because the lookups expect to succeed.
    return {
        Group("Common Settings"),
        Slider("Brightness", Param::Brightness, 100, {0, 1000}, OneDecimal),
        Slider("Scale", Param::Scale, 100, {0, 1000}, Percent),
        Point("Stretch", Param::Stretch, {100, 100}, {0, 1000}, Percent),
        Point("Distance", Param::Distance, {0, 0}, {-500, 500}, OneDecimal),
        Point("Offset", Param::Offset, {0, 0}, kUnbounded, OneDecimal),
        Popup("Translation", Param::Translation, "Free|Horizontal|Vertical|None|Custom", 0),
        Point("Custom Translation", Param::CustomTranslation, {100, 100}, {0, 100}, Percent),
        Slider("Aspect Ratio", Param::AspectRatio, 1, {0, 100}, TwoDecimals),
    };
}

// Assemble puts "Color Random" directly behind the last row, so for types that have it, it closes
// this section. The Color Source choices must stay in the order of the ColorSource enum, whose
// numbers ColorizeOf uses as popup indexes.
Records Colorize() {
    return {
        Group("Colorize"),
        Popup("Color Source", Param::ColorSource, "Global|Custom|Spectrum|Gradient", 0),
        Color("Color 1", Param::Color, 255, 255, 255),
        Color("Color 2", Param::Color2, 255, 255, 255),
        Slider("Gradient Loops", Param::GradientLoops, 1, {0, 10}, OneDecimal),
        Slider("Gradient Offset", Param::GradientOffset, 0, kUnbounded, WrappedAngle),
        Checkbox("Reverse Gradient", Param::ReverseGradient, kOff),
    };
}

// Assemble adds this section last and then puts the type's own rows at the end of the list, which
// is what makes them part of it.
Records AdvancedSettings() {
    return {
        Group("Advanced Settings"),
        Checkbox("Ignore 3D Perspective", Param::Ignore3dPerspective, kOff),
        Checkbox("Ignore Global Brightness", Param::IgnoreGlobalBrightness, kOff),
        Checkbox("Ignore Global Scale", Param::IgnoreGlobalScale, kOff),
    };
}

Records MatteBoxControls() {
    return {
        Group("Matte Box Controls"),
        Slider("Start Range Offset", Param::StartRangeOffset, 0, kUnbounded, OneDecimal),
        Checkbox("Exclude From Matte Box", Param::ExcludeFromMatteBox, kOff),
    };
}

// Stretch Offset is the anchor for the offsets that belong to a type. They are inserted right
// behind it, before Color Shift, so this row has to stay in the section.
Records DynamicTriggering() {
    return {
        Group("Dynamic Triggering"),
        Checkbox("Enable Trigger", Param::EnableTrigger, kOn),
        Slider("Brightness Offset", Param::BrightnessOffset, 0, {-1000, 1000}, Percent),
        Slider("Scale Offset", Param::ScaleOffset, 0, {-1000, 1000}, Percent),
        Point("Stretch Offset", Param::StretchOffset, {0, 0}, {-1000, 1000}, Percent),
        Color("Color Shift", Param::ColorShift, 255, 255, 255, kWithEnableBox),
        Popup("Trigger Type", Param::TriggerType, "From Border|From Center|From Light", 0),
        Popup("Trigger Mode", Param::TriggerMode, "Object Position|Light Position", 0),
        Checkbox("Invert Trigger", Param::InvertTrigger, kOff),
        Slider("Border Width", Param::BorderWidth, 0, {0, 1000}, OneDecimal),
        Slider("Expansion", Param::Expansion, 0, {-50, 1000}, OneDecimal),
        Slider("Inner Falloff Range", Param::InnerFalloffRange, 25, {0, 1000}, OneDecimal),
        Slider("Outer Falloff Range", Param::OuterFalloffRange, 25, {0, 1000}, OneDecimal),
        Popup("Falloff Type", Param::FalloffType, "Linear|Smooth|Exponential", 0),
        Point("Trigger Stretch", Param::TriggerStretch, {100, 100}, {0, 1000}, Percent),
        Checkbox("Preview Trigger", Param::PreviewTrigger, kOff),
        Point("Offset Trigger Location", Param::OffsetTriggerLocation, {0, 0}, kUnbounded, OneDecimal),
        Checkbox("1-Way Brightness", Param::OneWayBrightness, kOff),
        Checkbox("1-Way Scale", Param::OneWayScale, kOff),
        Checkbox("1-Way Color", Param::OneWayColor, kOff),
    };
}

Records AnimationControls() {
    return {
        Group("Animation Controls"),
        Checkbox("Enable", Param::EnableAnimation, kOn),
        Slider("Speed", Param::AnimationSpeed, 0, {0, 250}, OneDecimal),
        Slider("Amount", Param::AnimationAmount, 50, {0, 100}, OneDecimal),
    };
}

// The groups that only some types have.

Records GlowControls() {
    return {
        Group("Glow Controls"),
        Slider("Gamma", Param::Gamma, 1, {0, 10}, OneDecimal),
    };
}

Records StreakControls() {
    // "Scale Random" here is ReplicatorScaleRandom, while the row with that label in the Multi
    // Iris and Lens Orbs groups is ScaleRandom. "Random Seed" has the id Seed in each group that
    // has it, which works because no type combines two such groups.
    return {
        Group("Streak Controls"),
        Slider("Length", Param::Length, 40, {0, 500}, OneDecimal),
        Slider("Thickness", Param::Thickness, 110, {0, 500}, Percent),
        Slider("Core Intensity", Param::CoreIntensity, 200, {0, 500}, Percent),
        Slider("Symmetry", Param::Symmetry, 100, {0, 100}, Percent),
        Slider("Fan Ends", Param::FanEnds, -100, {-100, 1000}, Percent),
        Slider("Fan Feathering", Param::FanFeathering, 50, {0, 100}, Percent),
        Slider("Replicator Copies", Param::ReplicatorCopies, 1, {1, 50}, Whole),
        Slider("Replicator Angle", Param::ReplicatorAngle, 180, {0, 360}, Angle),
        Slider("Scale Random", Param::ReplicatorScaleRandom, 0, {0, 100}, Percent),
        Slider("Spacing Random", Param::SpacingRandom, 0, {0, 500}, Percent),
        Slider("Random Seed", Param::Seed, 5000, {0, 100000}, Whole),
    };
}

Records MultiIrisControls() {
    // Spread is a percentage here, but the sparkle group shows the same id as a plain number with
    // one decimal. The random rows differ in id as well: SpreadRandom here, SparkleSpreadRandom
    // there.
    return {
        Group("Multi Iris Controls"),
        Slider("Spread", Param::Spread, 100, {0, 500}, Percent),
        Slider("Spread Random", Param::SpreadRandom, 20, {0, 200}, Percent),
        Slider("Number of Objects", Param::NumberOfObjects, 25, {1, 250}, Whole),
        Slider("Scale Random", Param::ScaleRandom, 82.5, {0, 100}, Percent),
        Slider("Brightness Random", Param::BrightnessRandom, 25, {0, 100}, Percent),
        Slider("Rotation Random", Param::RotationRandom, 0, {0, 100}, Percent),
        Slider("Offset Random", Param::OffsetRandom, 0, kUnbounded, OneDecimal),
        Slider("Random Seed", Param::Seed, 5000, {0, 100000}, Whole),
    };
}

Records ShimmerControls() {
    return {
        Group("Shimmer Controls"),
        Slider("Complexity", Param::Complexity, 65, {5, 250}, Whole),
        Slider("Detail", Param::Detail, 100, {0, 100}, Percent),
        Slider("Shape Orientation", Param::ShapeOrientation, 0, kUnbounded, WrappedAngle),
        Slider("Random Seed", Param::Seed, 5000, {0, 100000}, Whole),
    };
}

Records RingControls() {
    // The thickness of a ring has an id of its own, RingThickness, and is limited to 100;
    // Param::Thickness belongs to other groups, where it goes up to 500.
    return {
        Group("Ring Controls"),
        Slider("Thickness", Param::RingThickness, 30, {0, 100}, Percent),
        Slider("Inside Feathering", Param::InsideFeathering, 25, {0, 100}, Percent),
        Slider("Outside Feathering", Param::OutsideFeathering, 25, {0, 100}, Percent),
    };
}

Records HoopControls() {
    // The row labelled "Length" has the id Thickness, and "Line Thickness" has LineThickness.
    // Param::Length does not occur in a hoop, so a lookup by that id finds nothing.
    return {
        Group("Hoop Controls"),
        Slider("Complexity", Param::Complexity, 300, {50, 1000}, Whole),
        Checkbox("Continuous", Param::Continuous, kOn),
        Slider("Detail", Param::Detail, 25, {0, 100}, Percent),
        Slider("Length", Param::Thickness, 135, {0, 500}, Percent),
        Slider("Line Thickness", Param::LineThickness, 40, {0, 500}, Percent),
        Slider("Line Spacing", Param::LineSpacing, 10, {0, 100}, OneDecimal),
        Slider("Random Seed", Param::Seed, 5000, {0, 100000}, Whole),
    };
}

Records GlintControls() {
    return {
        Group("Glint Controls"),
        Slider("Complexity", Param::Complexity, 100, {5, 500}, Whole),
        Slider("Length", Param::Length, 250, {0, 500}, OneDecimal),
        Slider("Length Random", Param::LengthRandom, 50, {0, 100}, Percent),
        Slider("Thickness", Param::Thickness, 60, {1, 500}, Percent),
        Slider("Spacing Random", Param::SpacingRandom, 30, {0, 100}, Percent),
        Slider("Shape Orientation", Param::ShapeOrientation, 0, kUnbounded, WrappedAngle),
        Slider("Random Seed", Param::Seed, 5000, {0, 100000}, Whole),
    };
}

Records SparkleControls() {
    return {
        Group("Sparkle Controls"),
        Slider("Complexity", Param::Complexity, 150, {3, 250}, Whole),
        Slider("Length", Param::Length, 120, {0, 500}, OneDecimal),
        Slider("Length Random", Param::LengthRandom, 80, {0, 100}, Percent),
        Slider("Thickness", Param::Thickness, 50, {1, 500}, Percent),
        Slider("Thickness Random", Param::ThicknessRandom, 20, {0, 100}, Percent),
        Slider("Brightness Random", Param::BrightnessRandom, 20, {0, 100}, Percent),
        Slider("Spread", Param::Spread, 100, {0, 500}, OneDecimal),
        Slider("Spread Random", Param::SparkleSpreadRandom, 50, {0, 100}, Percent),
        Slider("Spacing Random", Param::SpacingRandom, 50, {0, 100}, Percent),
        Slider("Shape Orientation", Param::ShapeOrientation, 0, kUnbounded, WrappedAngle),
        Slider("Random Seed", Param::Seed, 5000, {0, 100000}, Whole),
    };
}

Records SpikeBallControls() {
    return {
        Group("Spike Ball Controls"),
        Slider("Complexity", Param::Complexity, 20, {1, 100}, Whole),
        Slider("Length", Param::Length, 100, {0, 500}, OneDecimal),
        Slider("Length Random", Param::LengthRandom, 50, {0, 100}, Percent),
        Slider("Thickness", Param::Thickness, 110, {1, 500}, Percent),
        Slider("Thickness Random", Param::ThicknessRandom, 50, {0, 100}, Percent),
        Slider("Brightness Random", Param::BrightnessRandom, 80, {0, 100}, Percent),
        Slider("Spacing Random", Param::SpacingRandom, 15, {0, 100}, Percent),
        Slider("Shape Orientation", Param::ShapeOrientation, 0, kUnbounded, WrappedAngle),
        Slider("Random Seed", Param::Seed, 5000, {0, 100000}, Whole),
    };
}

Records CausticControls() {
    // Core Scale is the one point among the lens objects that offers the link box; the other point
    // with one is in the global block.
    return {
        Group("Caustic Controls"),
        Slider("Ring Brightness", Param::RingBrightness, 100, {0, 500}, Percent),
        Slider("Ring Outline", Param::RingOutline, 5, {0, 100}, Percent),
        Slider("Core Brightness", Param::CoreBrightness, 100, {0, 500}, Percent),
        Point("Core Scale", Param::CoreScale, {100, 100}, {0, 500}, Percent, kWithLinkBox),
        Slider("Core Roundness", Param::CoreRoundness, 30, {0, 100}, Percent),
        Slider("Core Distortion", Param::CoreDistortion, 100, {0, 100}, Percent),
    };
}

Records LensOrbsControls() {
    return {
        Group("Lens Orbs Controls"),
        Slider("Number of Objects", Param::NumberOfObjects, 60, {1, 1000}, Whole),
        Slider("Illumination Radius", Param::IlluminationRadius, 50, {0, 1000}, OneDecimal),
        Slider("Scale Random", Param::ScaleRandom, 50, {0, 100}, Percent),
        Slider("Brightness Random", Param::BrightnessRandom, 50, {0, 100}, Percent),
        Slider("Rotation Random", Param::RotationRandom, 0, {0, 100}, Percent),
        Slider("Random Seed", Param::Seed, 5000, {0, 100000}, Whole),
    };
}

// Uses the same section title and largely the same ids as OrbShape, so a type may list one of the
// two but not both; otherwise its ids would occur twice and Find would reach just the first of
// each.
Records ObjectShape() {
    return {
        Group("Object Shape"),
        Popup("Shape Type", Param::ShapeType, "Polygon|Circle|Texture", 0),
        Texture("Texture Image", TextureList::Elements),
        Slider("Shape Orientation", Param::ShapeOrientation, 45, kUnbounded, WrappedAngle),
        Slider("Orientation Random", Param::OrientationRandom, 0, {0, 100}, Percent),
        Slider("Polygon Sides", Param::PolygonSides, 6, {3, 16}, Whole),
        Slider("Polygon Roundness", Param::PolygonRoundness, 20, {-100, 100}, Percent),
        Slider("Blade Notching", Param::BladeNotching, 0, {-100, 100}, Percent),
        Slider("Smoothness", Param::Smoothness, 0, {0, 100}, Percent),
        Slider("Smoothness Random", Param::SmoothnessRandom, 50, {0, 100}, Percent),
        Slider("Outline Intensity", Param::OutlineIntensity, 0, {-500, 500}, Percent),
        Slider("Outline Thickness", Param::OutlineThickness, 10, {0, 100}, Percent),
        Slider("Outline Feathering", Param::OutlineFeathering, 25, {0, 100}, Percent),
    };
}

// Differs from ObjectShape in more than defaults: it has no Orientation Random, and Polygon
// Roundness starts at 0 instead of -100. Popup indexes count from 0, so the 1 here selects
// "Circle".
Records OrbShape() {
    return {
        Group("Object Shape"),
        Popup("Shape Type", Param::ShapeType, "Polygon|Circle|Texture", 1),
        Texture("Texture Image", TextureList::Elements),
        Slider("Shape Orientation", Param::ShapeOrientation, 0, kUnbounded, WrappedAngle),
        Slider("Polygon Sides", Param::PolygonSides, 5, {3, 16}, Whole),
        Slider("Polygon Roundness", Param::PolygonRoundness, 20, {0, 100}, Percent),
        Slider("Blade Notching", Param::BladeNotching, 0, {-100, 100}, Percent),
        Slider("Smoothness", Param::Smoothness, 5, {0, 100}, Percent),
        Slider("Smoothness Random", Param::SmoothnessRandom, 100, {0, 100}, Percent),
        Slider("Outline Intensity", Param::OutlineIntensity, 0, {-500, 500}, Percent),
        Slider("Outline Thickness", Param::OutlineThickness, 10, {0, 100}, Percent),
        Slider("Outline Feathering", Param::OutlineFeathering, 25, {0, 100}, Percent),
    };
}

// Completion Rotation Random stays only for Multi Iris and Lens Orbs, the two types with a Number
// of Objects row. The other types that use this group list it under `without`.
Records CircularCompletion() {
    return {
        Group("Circular Completion"),
        Slider("Completion", Param::Completion, 360, {0, 360}, Angle),
        Slider("Completion Feathering", Param::CompletionFeathering, 0, {0, 100}, Percent),
        Slider("Completion Rotation", Param::CompletionRotation, 0, kUnbounded, WrappedAngle),
        Slider("Rotation Random", Param::CompletionRotationRandom, 0, {0, 100}, Percent),
        Popup("Auto Rotate Completion", Param::AutoRotateCompletion,
              "None|Object Rotation|To Light|To Center", 1),
    };
}

// The records that some types add to a shared section.
FlareParameter Extra(Param id) {
    // The whole list is built on each call and one record is copied out of it. That cost arises
    // only while the prototypes are assembled, which happens once.
    const Records extras = {
        Slider("Rotation", Param::Rotation, 0, kUnbounded, WrappedAngle),
        Popup("Auto Rotate", Param::AutoRotate, "None|To Light|To Center", 0),
        Slider("Color Random", Param::ColorRandom, 0, {0, 100}, Percent),
        Slider("Rotation Offset", Param::RotationOffset, 0, kUnbounded, Angle),
        Slider("Completion Offset", Param::CompletionOffset, 0, {-360, 360}, Angle),
        Slider("Outline Intensity Offset", Param::OutlineIntensityOffset, 0, {-500, 500}, Percent),
        Checkbox("Ignore Global Rotation", Param::IgnoreGlobalRotation, kOff),
        Slider("Convex Roundness", Param::ConvexRoundness, 0, {0, 100}, Percent),
        Checkbox("Render Once", Param::RenderOnce, kOff),
    };
    // The id must be in the list above, as a miss would dereference the end iterator. An id newly
    // used in a schema's triggerOffsets or advanced therefore needs a record there first. The
    // result is returned by value because the list ends with the call.
    return *std::ranges::find(extras, id, &FlareParameter::id);
}

// A default that one type has otherwise; for a point, its x.
struct Default {
    Param id;
    // Popup indexes and check box states are given as floats too; ChangeDefault turns them back
    // into integers by the kind of the record.
    float number;
};

// Describes how one type departs from the shared sections; Assemble turns it into an object.
// TypeSchemas fills it with designated initializers, which C++ accepts only in the order of
// declaration, so moving a field here means reordering the entries there.
struct TypeSchema {
    LensObjectType type;
    UiText name;
    std::optional<Param> rotationAfter;  // where "Rotation" and "Auto Rotate" go
    // Adds "Color Random" as the last row of the Colorize section.
    bool colorRandom = false;
    // Adds the Animation Controls section, between Colorize and the type's own groups.
    bool animated = false;
    // Functions that each build one section; they are called in this order, which is also the
    // order of the sections in the object.
    std::vector<Records (*)()> groups;
    std::vector<Param> without;  // records of those groups that this type lacks
    // Inserted behind Stretch Offset in the order given; each needs a record in Extra.
    std::vector<Param> triggerOffsets;
    // Added behind the last row of Advanced Settings, in the order given; each needs a record in
    // Extra.
    std::vector<Param> advanced;
    std::vector<Default> defaults;
};

// The parameter names are brought in inside this function only: at namespace scope Param::Group
// would collide with the Group factory above. Within the function a plain Group therefore means
// the id, so sections are named by their functions and not built here.
std::vector<TypeSchema> TypeSchemas() {
    using enum Param;
    // An id in rotationAfter, without or defaults must exist in the object at the step of Assemble
    // that uses it, since the lookups do not check. Lens Orbs, for instance, places its rotation
    // rows after Scale because CommonSettingsOf has removed its Distance. The hoop sets
    // HoopDistance and not Distance for a similar reason.
    return {
        {.type = LensObjectType::Glow,
         .name = "Glow",
         .rotationAfter = Distance,
         .groups = {GlowControls},
         .triggerOffsets = {RotationOffset},
         .advanced = {IgnoreGlobalRotation},
         .defaults = {{Brightness, 125}, {Scale, 25}}},
        {.type = LensObjectType::Streak,
         .name = "Streak",
         .rotationAfter = Distance,
         .groups = {StreakControls},
         .triggerOffsets = {RotationOffset},
         .advanced = {IgnoreGlobalRotation}},
        {.type = LensObjectType::MultiIris,
         .name = "Multi Iris",
         .rotationAfter = Distance,
         .colorRandom = true,
         .groups = {MultiIrisControls, ObjectShape, CircularCompletion},
         .triggerOffsets = {RotationOffset, CompletionOffset, OutlineIntensityOffset},
         .advanced = {IgnoreGlobalRotation, ConvexRoundness},
         .defaults = {{Scale, 25}, {ColorRandom, 25}}},
        {.type = LensObjectType::Shimmer,
         .name = "Shimmer",
         .rotationAfter = Distance,
         .animated = true,
         .groups = {ShimmerControls, CircularCompletion},
         .without = {CompletionRotationRandom},
         .triggerOffsets = {RotationOffset, CompletionOffset},
         .advanced = {IgnoreGlobalRotation},
         .defaults = {{Brightness, 150}}},
        {.type = LensObjectType::Ring,
         .name = "Ring",
         .rotationAfter = Distance,
         .groups = {RingControls, CircularCompletion},
         .without = {CompletionRotationRandom},
         .triggerOffsets = {RotationOffset, CompletionOffset},
         .advanced = {IgnoreGlobalRotation, ConvexRoundness}},
        {.type = LensObjectType::Hoop,
         .name = "Hoop",
         .animated = true,
         .groups = {HoopControls, CircularCompletion},
         .without = {CompletionRotationRandom, AutoRotateCompletion},
         .triggerOffsets = {CompletionOffset},
         .defaults = {{HoopDistance, 180},
                      {AspectRatio, 2},
                      {Completion, 130},
                      {CompletionFeathering, 100},
                      {Ignore3dPerspective, kOn}}},
        {.type = LensObjectType::Glint,
         .name = "Glint",
         .rotationAfter = Distance,
         .animated = true,
         .groups = {GlintControls, CircularCompletion},
         .without = {CompletionRotationRandom},
         .triggerOffsets = {RotationOffset, CompletionOffset},
         .advanced = {IgnoreGlobalRotation}},
        {.type = LensObjectType::Sparkle,
         .name = "Sparkle",
         .rotationAfter = Scale,
         .animated = true,
         .groups = {SparkleControls, CircularCompletion},
         .without = {CompletionRotationRandom},
         .triggerOffsets = {RotationOffset, CompletionOffset},
         .advanced = {IgnoreGlobalRotation}},
        {.type = LensObjectType::SpikeBall,
         .name = "Spike Ball",
         .rotationAfter = Scale,
         .animated = true,
         .groups = {SpikeBallControls},
         .triggerOffsets = {RotationOffset},
         .advanced = {IgnoreGlobalRotation},
         .defaults = {{Brightness, 75}}},
        {.type = LensObjectType::Caustic,
         .name = "Caustic",
         .groups = {CausticControls},
         .defaults = {{Distance, 200}}},
        {.type = LensObjectType::LensOrbs,
         .name = "Lens Orbs",
         .rotationAfter = Scale,
         .colorRandom = true,
         .groups = {LensOrbsControls, OrbShape, CircularCompletion},
         .triggerOffsets = {RotationOffset, CompletionOffset, OutlineIntensityOffset},
         .advanced = {IgnoreGlobalRotation, RenderOnce},
         .defaults = {{Brightness, 50}, {Ignore3dPerspective, kOn}, {IgnoreGlobalScale, kOn}}},
        {.type = LensObjectType::Iris,
         .name = "Iris",
         .rotationAfter = Distance,
         .groups = {ObjectShape, CircularCompletion},
         .without = {OrientationRandom, SmoothnessRandom, CompletionRotationRandom},
         .triggerOffsets = {RotationOffset, CompletionOffset, OutlineIntensityOffset},
         .advanced = {IgnoreGlobalRotation, ConvexRoundness},
         .defaults = {{Distance, 200}}},
    };
}

// Gives the first record with the id, or end() if there is none. Apart from Group, which all
// section headers share, an id occurs once in an assembled object, so the first match is the right
// one. The callers here use the result unchecked and rely on the id being present.
Records::iterator Find(Records& records, Param id) {
    return std::ranges::find(records, id, &FlareParameter::id);
}

// `more` must not be the same vector as `records`, because a vector cannot insert a range of its
// own elements.
void Append(Records& records, const Records& more) {
    records.insert(records.end(), more.begin(), more.end());
}

void InsertExtras(Records& records, Records::iterator before, const std::vector<Param>& ids) {
    // Inserting can move the vector's storage, so the position is taken anew from the result of
    // insert. Stepping past the new record keeps the order of the ids: Rotation and Auto Rotate
    // after Distance give Distance, Rotation, Auto Rotate, Offset. Without the + 1 they would come
    // out reversed.
    for (const Param id : ids) before = records.insert(before, Extra(id)) + 1;
}

void Remove(Records& records, const std::vector<Param>& ids) {
    // Each id is searched for afresh because erasing shifts the records behind it. Each id must be
    // present, as erasing end() is not allowed.
    for (const Param id : ids) records.erase(Find(records, id));
}

void ChangeDefault(Records& records, Default change) {
    FlareParameter& parameter = *Find(records, change.id);
    // Slider and point values both begin with a float, so one assignment serves both. For a point
    // it changes x alone: {Distance, 200} turns {0, 0} into {200, 0}, with y and linked kept.
    if (parameter.kind == ParamKind::Slider || parameter.kind == ParamKind::Point) {
        parameter.defaultValue.slider = change.number;
    } else {
        // The remaining kinds hold an integer at the start. The float 1 from kOn must become the
        // integer 1 here; its float bytes would read as a very different number.
        parameter.defaultValue.choice = static_cast<int32_t>(change.number);
    }
    // The factory copied the old default into the value, so the value has to be set again, or a
    // new object would start with the old number.
    parameter.Reset();
}

Records CommonSettingsOf(LensObjectType type) {
    Records records = CommonSettings();
    // For a hoop the Distance point becomes a slider in the same place, with an id of its own. The
    // 100 given here holds when the section is added by itself; in the prototype, the hoop's
    // defaults in TypeSchemas raise it to 180.
    if (type == LensObjectType::Hoop) {
        *Find(records, Param::Distance) =
            Slider("Distance", Param::HoopDistance, 100, kUnbounded, OneDecimal);
        Remove(records, {Param::Translation, Param::CustomTranslation});
    }
    // Without Distance here, a schema for this type cannot use that id as an anchor or change its
    // default.
    if (type == LensObjectType::LensOrbs)
        Remove(records, {Param::Distance, Param::Translation, Param::CustomTranslation});
    return records;
}

Records ColorizeOf(LensObjectType type) {
    Records records = Colorize();
    // The enum's number serves as the popup index: "Spectrum" is the third choice, so it has to be
    // 2. Doing this here, and not in the schema's defaults, makes it hold for each caller of
    // AddCommonParameters.
    if (type == LensObjectType::Ring || type == LensObjectType::Hoop)
        ChangeDefault(records, {Param::ColorSource, static_cast<int32_t>(ColorSource::Spectrum)});
    return records;
}

Records DynamicTriggeringOf(LensObjectType type) {
    Records records = DynamicTriggering();
    // An insert makes this iterator invalid, so it serves for a single insert. That is enough,
    // because the two conditions below exclude each other; a type that needs both rows would have
    // to find the place again.
    const auto place = Find(records, Param::StretchOffset) + 1;
    if (type == LensObjectType::Ring)
        records.insert(place, Slider("Thickness Offset", Param::ThicknessOffset, 0, {-100, 100}, Percent));
    if (type == LensObjectType::Sparkle)
        records.insert(place, Slider("Spread Offset", Param::SpreadOffset, 0, {-500, 500}, OneDecimal));
    return records;
}

// Builds the object of one type section by section. Rows have no link to their section beyond
// standing behind its Group record, so the order of the steps decides where each extra row
// belongs.
LensObject Assemble(const TypeSchema& schema) {
    // The type must be set before the first AddCommonParameters call, which picks the variants of
    // the shared sections by it.
    LensObject object{.type = schema.type};
    object.SetName(static_cast<const char*>(schema.name));
    // An alias for the object's own list: the calls on `object` and those on `records` add to the
    // same vector in turn.
    Records& records = object.parameters;

    object.AddCommonParameters(CommonSection::Settings);
    // Caustic and Hoop have no anchor and so get neither rotation row.
    if (schema.rotationAfter)
        InsertExtras(records, Find(records, *schema.rotationAfter) + 1, {Param::Rotation, Param::AutoRotate});
    object.AddCommonParameters(CommonSection::Colorize);
    // This has to come right after Colorize, before another section header is added, or the row
    // would end up in the wrong section.
    if (schema.colorRandom) records.push_back(Extra(Param::ColorRandom));
    if (schema.animated) object.AddCommonParameters(CommonSection::Animation);
    for (const auto group : schema.groups) Append(records, group());
    // At this point the triggering, matte box and advanced sections are not in the list yet, so
    // `without` can name only records added above.
    Remove(records, schema.without);
    object.AddCommonParameters(CommonSection::Triggering);
    // For a ring, DynamicTriggeringOf has already put Thickness Offset behind Stretch Offset.
    // These rows go between the two, giving Stretch Offset, Rotation Offset, Completion Offset,
    // Thickness Offset, Color Shift.
    InsertExtras(records, Find(records, Param::StretchOffset) + 1, schema.triggerOffsets);
    object.AddCommonParameters(CommonSection::MatteBox);
    object.AddCommonParameters(CommonSection::Advanced);
    InsertExtras(records, records.end(), schema.advanced);

    // Runs last because defaults can name records from any step, such as Color Random for Multi
    // Iris or Ignore Global Scale for Lens Orbs. For a glow, Brightness goes from 100 to 125 and
    // Scale from 100 to 25.
    for (const Default change : schema.defaults) ChangeDefault(records, change);
    return object;
}

// One object of each type, assembled once: a new object is a copy.
const std::vector<LensObject>& Prototypes() {
    // Built on the first call, and C++ makes other threads wait until it is complete. The vector
    // is const and does not change afterwards, so pointers to its elements stay valid for the rest
    // of the run.
    static const std::vector<LensObject> prototypes = [] {
        std::vector<LensObject> objects;
        for (const TypeSchema& schema : TypeSchemas()) objects.push_back(Assemble(schema));
        return objects;
    }();
    return prototypes;
}

}  // namespace

// Appends one shared section, in the variant for the object's type, with its header first. It does
// not look whether the section is already there; a second call would repeat its ids. The extra
// rows and changed defaults of the type's schema are not included, as Assemble adds those itself.
void LensObject::AddCommonParameters(CommonSection section) {
    switch (section) {
    case CommonSection::Settings: return Append(parameters, CommonSettingsOf(type));
    case CommonSection::Colorize: return Append(parameters, ColorizeOf(type));
    case CommonSection::Advanced: return Append(parameters, AdvancedSettings());
    case CommonSection::MatteBox: return Append(parameters, MatteBoxControls());
    case CommonSection::Triggering: return Append(parameters, DynamicTriggeringOf(type));
    case CommonSection::Animation: return Append(parameters, AnimationControls());
    }
}

// Fills in the document's own name, type and global parameters. The list is replaced as a whole,
// so earlier global values are lost and the defaults apply; the lens objects are left alone.
void FlareDocument::BuildGlobalParameters() {
    SetName("GLOBAL PARAMETERS");
    type = LensObjectType::Globals;
    parameters = GlobalRecords();
}

// Returns the shared prototype of a type, or null for a type without a schema, such as Globals.
// The caller gets no ownership and has to copy the object to change it.
const LensObject* DefaultObject(LensObjectType type) {
    const auto prototype = std::ranges::find(Prototypes(), type, &LensObject::type);
    return prototype == Prototypes().end() ? nullptr : &*prototype;
}

// Adds a new object with its type's defaults at the end of the document and returns it, or returns
// null and leaves the document unchanged if the type has no prototype.
LensObject* FlareDocument::AddObject(LensObjectType objectType) {
    const LensObject* prototype = DefaultObject(objectType);
    if (!prototype) return nullptr;
    // The prototype is copied, so edits to the new object do not reach later ones. The document
    // owns the object through the shared pointer; the raw pointer returned stays valid when more
    // objects are added, because growing the list moves the shared pointers and not the objects.
    return objects.emplace_back(std::make_shared<LensObject>(*prototype)).get();
}
