/*
 * Checks three pieces of parameter logic on documents built in memory, without opening the editor:
 * the rules that grey out rows, the switching of colour settings while a colour is picked, and the
 * copying, pasting and resetting of rows. A test sets values by parameter id, runs the logic and
 * reads back either values or the rows' disabled state. That state is brought up to date by
 * ApplyRules, so a changed value needs another run before the state is read.
 */
#include <gmock/gmock.h>

#include "editor/panels/parameter_clipboard.h"
#include "editor/panels/parameter_rules.h"

namespace {

using enum LensObjectType;
using testing::FieldsAre;

// Runs the rules first, so the result reflects the values as they are at the time of the call.
// Rows marked kSecondNumberDisabled are a state of their own and are not listed.
std::vector<Param> GreyedOut(LensObject& list) {
    ApplyRules(list);
    std::vector<Param> ids;
    for (const FlareParameter& parameter : list.parameters) {
        if (parameter.disabled == kParamDisabled) ids.push_back(parameter.id);
    }
    return ids;
}

// Erases from its own copy, so what remains keeps the order of the rows. The expectations compare
// whole vectors, which means the table below has to name parameters in row order too.
std::vector<Param> Without(std::vector<Param> ids, const std::vector<Param>& others) {
    for (const Param id : others) std::erase(ids, id);
    return ids;
}

// The label has to exist in this list, because the search result is dereferenced directly. With
// duplicate labels the first row wins.
FlareParameter& Row(LensObject& list, std::string_view label) {
    return *std::ranges::find(list.parameters, label, &FlareParameter::label);
}

TEST(ParameterRules, EachDriverGreysExactlyItsTargets) {
    const struct {
        LensObjectType type;
        Param driver;
        int32_t value;
        // A case that leaves out a list expects no change of that kind, and the last case expects
        // no change at all.
        std::vector<Param> enables, greys;  // against the type's defaults
    } cases[] = {
        {Globals, Param::AberrationType, 1, {Param::AberrationIntensity, Param::AberrationSpread}},
        {Globals, Param::MatteShape, 2, {Param::StartRange, Param::FadeAmount}},
        {Globals,
         Param::TextureImage,
         3,
         {Param::IlluminationRadius, Param::TextureFalloff, Param::TextureBrightness, Param::Scale,
          Param::Offset}},
        {Glow, Param::Translation, 4, {Param::CustomTranslation}},
        {Glow, Param::ColorSource, 1, {Param::Color}},
        {Glow, Param::ColorSource, 2, {Param::GradientLoops, Param::GradientOffset, Param::ReverseGradient}},
        {Glow,
         Param::ColorSource,
         3,
         {Param::Color, Param::Color2, Param::GradientLoops, Param::GradientOffset, Param::ReverseGradient}},
        {Glow,
         Param::TriggerType,
         1,
         {},
         {Param::BorderWidth, Param::InnerFalloffRange, Param::OneWayBrightness, Param::OneWayScale,
          Param::OneWayColor}},
        {Hoop, Param::Continuous, 0, {Param::LineThickness, Param::LineSpacing}},
        {Glint, Param::EnableAnimation, 0, {}, {Param::AnimationSpeed, Param::AnimationAmount}},
        {MultiIris,
         Param::ShapeType,
         1,
         {},
         {Param::ShapeOrientation, Param::PolygonSides, Param::PolygonRoundness, Param::BladeNotching}},
        {MultiIris,
         Param::ShapeType,
         2,
         {Param::TextureImage},
         {Param::PolygonSides, Param::PolygonRoundness, Param::BladeNotching, Param::Smoothness,
          Param::SmoothnessRandom, Param::OutlineIntensity, Param::OutlineThickness,
          Param::OutlineFeathering}},
        {LensOrbs, Param::TextureImage, 1},  // an object's texture is not the lens texture
    };
    for (const auto& [type, driver, value, enables, greys] : cases) {
        FlareDocument document;
        // The document is itself a LensObject holding the global parameters, so one loop serves
        // both kinds of list.
        LensObject& list = type == Globals ? document : *document.AddObject(type);
        SCOPED_TRACE(list.FindParameterById(driver)->label);
        // Some rows are grey by default, so the test looks at differences: grey before but not
        // after means enabled, grey after but not before means greyed. Setting a Glow's
        // ColorSource to 1, for instance, takes Color off the first list and adds nothing to the
        // second.
        const std::vector<Param> before = GreyedOut(list);
        list.Value(driver).choice = value;
        const std::vector<Param> after = GreyedOut(list);
        EXPECT_EQ(Without(before, after), enables);
        EXPECT_EQ(Without(after, before), greys);
    }
}

TEST(ParameterRules, APointsSecondNumberFollowsItsLinkOrTheTranslation) {
    FlareDocument document;
    LensObject& caustic = *document.AddObject(Caustic);
    // The fields are x, y and linked. ApplyRules changes values as well as states: the linked Core
    // Scale of 30, 70 becomes 30, 30.
    caustic.Value(Param::CoreScale).point = {30, 70, 1};
    caustic.Value(Param::Stretch).point = {30, 70, 1};
    ApplyRules(caustic);
    EXPECT_EQ(Row(caustic, "Distance").disabled, kSecondNumberDisabled);
    EXPECT_EQ(Row(caustic, "Core Scale").disabled, kSecondNumberDisabled);
    EXPECT_EQ(caustic.Point(Param::CoreScale).y, 30);
    EXPECT_EQ(caustic.Point(Param::Stretch).y, 70);  // it offers no link

    // Each row is freed by its own cause: Distance by the translation, Core Scale by the cleared
    // link.
    caustic.Value(Param::Translation).choice = 1;
    caustic.Value(Param::CoreScale).point.linked = 0;
    ApplyRules(caustic);
    EXPECT_EQ(Row(caustic, "Distance").disabled, kParamEnabled);
    EXPECT_EQ(Row(caustic, "Core Scale").disabled, kParamEnabled);
}

TEST(ParameterRules, PickingAColourSwitchesItOnAndCancellingSwitchesItBack) {
    using enum ColorSource;
    // Parameter, source before, source while picking. A gradient uses Color as well, so it may
    // stay, while Color2 has a use under Gradient alone and forces it. ColorShift leaves the
    // source as it is.
    const std::tuple<Param, ColorSource, ColorSource> cases[] = {
        {Param::Color, Global, Custom},     {Param::Color, Spectrum, Custom},
        {Param::Color, Gradient, Gradient}, {Param::Color2, Global, Gradient},
        {Param::Color2, Custom, Gradient},  {Param::ColorShift, Spectrum, Spectrum}};
    for (const auto& [id, before, during] : cases) {
        FlareDocument document;
        LensObject& glow = *document.AddObject(Glow);
        glow.Value(Param::ColorSource).choice = static_cast<int32_t>(before);
        // The flattened form covers the whole document, so a switch that was not put back shows up
        // in the comparison at the end.
        const auto unpicked = document.Flatten();

        const ColorSwitches saved = SwitchColorOn(glow, *glow.FindParameterById(id));
        EXPECT_EQ(glow.Choice<ColorSource>(Param::ColorSource), during);
        EXPECT_EQ(glow.Color(id).enabled, 1);
        RestoreColorSwitches(glow, *glow.FindParameterById(id), saved);
        EXPECT_EQ(document.Flatten(), unpicked);
    }
}

class RowClipboard : public testing::Test {
protected:
    void Copy(LensObject& list, std::string_view label) { clipboard.Copy(list, Row(list, label)); }
    void Paste(LensObject& list, std::string_view label) { clipboard.Paste(list, Row(list, label)); }

    ParameterClipboard clipboard;
    // Members are initialised in the order of declaration, so the document has to stand before the
    // two references into it.
    FlareDocument globals;
    LensObject& glow = *globals.AddObject(Glow);
    LensObject& iris = *globals.AddObject(Iris);
};

TEST_F(RowClipboard, PastesOnlyWhereTheValueMeansSomething) {
    // Nothing has been copied yet, so even a plain number row refuses.
    EXPECT_FALSE(clipboard.CanPasteOnto(Row(glow, "Gamma")));
    // A number may go to a different slider, but not to a point, and other values need the
    // matching setting. The last pair is refused although both rows carry the same label.
    const std::tuple<LensObject&, const char*, LensObject&, const char*, bool> cases[] = {
        {glow, "Gamma", iris, "Smoothness", true},
        {glow, "Scale", glow, "Stretch", false},
        {glow, "Auto Rotate", iris, "Auto Rotate", true},
        {globals, "Blend Mode", iris, "Auto Rotate", false},
        {glow, "Colorize", iris, "Colorize", true},
        {glow, "Colorize", iris, "Object Shape", false},
        {iris, "Texture Image", iris, "Texture Image", true},
        {globals, "Texture Image", iris, "Texture Image", false},
    };
    for (const auto& [from, copied, to, target, allowed] : cases) {
        Copy(from, copied);
        EXPECT_EQ(clipboard.CanPasteOnto(Row(to, target)), allowed) << copied << " onto " << target;
    }
}

TEST_F(RowClipboard, NumbersAreBroughtIntoTheTargetsRange) {
    glow.Value(Param::Brightness).slider = 500;
    Copy(glow, "Brightness");
    // Changing the source after the copy shows that the clipboard holds the value itself. The 500
    // is cut to 100 for Smoothness, while Rotation has room for it.
    glow.Value(Param::Brightness).slider = 1;
    Paste(iris, "Smoothness");
    Paste(iris, "Rotation");
    EXPECT_EQ(iris.Slider(Param::Smoothness), 100);
    EXPECT_EQ(iris.Slider(Param::Rotation), 500);

    // The coordinates are limited one by one: -900 becomes -500 and 900 becomes 500.
    glow.Value(Param::Offset).point = {-900, 900};
    Copy(glow, "Offset");
    Paste(iris, "Distance");
    EXPECT_THAT(iris.Point(Param::Distance), FieldsAre(-500, 500, 1));
}

TEST_F(RowClipboard, AGroupGoesByIdAndEndsAtTheNextGroup) {
    glow.Value(Param::Scale).slider = 40;
    glow.Value(Param::AspectRatio).slider = 3;
    glow.Value(Param::ColorSource).choice = 2;
    Copy(glow, "Common Settings");
    Paste(iris, "Common Settings");
    EXPECT_EQ(iris.Slider(Param::Scale), 40);
    EXPECT_EQ(iris.Slider(Param::AspectRatio), 3);
    // ColorSource lies beyond the end of the group, so the iris keeps 0 although the glow has 2.
    EXPECT_EQ(iris.Choice(Param::ColorSource), 0);

    // Among the global parameters the same id is a point.
    Paste(globals, "Common Settings");
    EXPECT_EQ(globals.Slider(Param::AspectRatio), 3);
    // A parameter of another type is passed over without stopping the rest of the group.
    EXPECT_THAT(globals.Point(Param::Scale), FieldsAre(100, 100, 1));

    // A reset keeps to the same group: the first two values return to their defaults and
    // ColorSource stays 2.
    ResetRow(glow, Row(glow, "Common Settings"));
    EXPECT_EQ(glow.Slider(Param::Scale), 25);
    EXPECT_EQ(glow.Slider(Param::AspectRatio), 1);
    EXPECT_EQ(glow.Choice(Param::ColorSource), 2);
}

TEST_F(RowClipboard, ResettingATextureForgetsItsName) {
    // A texture is an index together with a name, and a reset has to clear both.
    iris.Value(Param::TextureImage).texture.Set(2, "Dust");
    ResetRow(iris, Row(iris, "Texture Image"));
    EXPECT_EQ(iris.TextureIndex(), 0);
    EXPECT_STREQ(iris.Value(Param::TextureImage).texture.name, "");
}

}  // namespace
