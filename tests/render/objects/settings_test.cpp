/*
 * Checks how the flare's parameters, an object's own and the renderer's per-frame factors combine
 * into one object's settings, without drawing a picture. Each case adds a glow to the fixture's
 * document, applies its changes and prepares the settings; trigger cases then pass these through
 * TriggerValue, which alters them in place. The state and document are shared throughout a test,
 * so whatever a test writes there must be set before the settings are prepared.
 */
#include "render/objects/settings.h"

#include <gtest/gtest.h>

#include "render/fast_pow.h"
#include "tests/render/objects/scene.h"

namespace {

using enum Param;

// A frame twice as wide as high, with the light at (0.1, 0.3) and the centre at (0.5, 0.5).
class ObjectSettingsTest : public testing::Test {
protected:
    // No renderer is started here, so the power tables are filled by hand.
    ObjectSettingsTest() {
        FillFastPowTables();
        state.document = &document;
        state.aspect = 0.5f;
        state.lightPos = {0.1f, 0.3f};
        state.flareCenter = {0.5f, 0.5f};
    }

    // Each call adds another glow, so changes to an earlier object do not carry over, while
    // changes to the document and the state do.
    ObjectSettings Prepared(const Changes& changes) {
        LensObject& object = *document.AddObject(LensObjectType::Glow);
        Apply(object, changes);
        return PrepareObjectSettings(state, object);
    }

    // TriggerValue writes into the settings it is given, so each point starts from freshly
    // prepared ones.
    ObjectSettings Triggered(const Changes& changes, Vec2 point) {
        ObjectSettings settings = Prepared(changes);
        TriggerValue(state, settings, point);
        return settings;
    }

    // Declared before the state, which points to it, and so destroyed after it.
    FlareDocument document;
    RendererState state;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
}

// The type of the first argument picks the overload, so callers can pass the expected value as a
// bare braced list.
void ExpectNear(Rgb actual, Rgb expected) {
    ExpectNear(Vec2{actual.r, actual.g}, {expected.r, expected.g});
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
}

TEST_F(ObjectSettingsTest, EachTranslationPlacesTheObjectOnItsOwnAxis) {
    // The axis is (0.4, 0.2), so the two distances are worth (0.2, 0.1) and (0.04, 0.02).
    state.frameOffset = {0.01f, 0.02f};
    // The frame offset is subtracted from the light, leaving (0.09, 0.28). Free adds (0.2, 0.1).
    // Horizontal and Vertical keep one part of that and add (0.04, 0.02). None starts from the
    // centre instead and ignores the frame offset. Custom takes 50% and 20% of the first distance:
    // 0.09 + 0.1 + 0.04 = 0.23 and 0.28 + 0.02 + 0.02 = 0.32. The leading :: is needed because the
    // enumerators of Param hide the enums of the same names.
    const std::pair<::Translation, Vec2> cases[] = {{::Translation::Free, {0.29f, 0.38f}},
                                                    {::Translation::Horizontal, {0.33f, 0.30f}},
                                                    {::Translation::Vertical, {0.13f, 0.40f}},
                                                    {::Translation::None, {0.54f, 0.52f}},
                                                    {::Translation::Custom, {0.23f, 0.32f}}};
    for (const auto& [translation, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(translation));
        const Changes changes = {{Translation, translation}, {Distance, 50, 10}, {CustomTranslation, 50, 20}};
        ExpectNear(ObjectPosition(state, Prepared(changes)), expected);
    }
}

TEST_F(ObjectSettingsTest, TheFlaresFactorsApplyUnlessIgnored) {
    Apply(document, {{GlobalScale, 200}, {AspectRatio, 3}});
    state.scaleFactor = 3;
    state.perspectiveFactor = 5;
    state.brightnessFactor = 7;
    state.scaleOffsetFactor = 0.5f;

    // The scale is 2 * 3 * 5 = 30, which the stretch turns into 15 and 60. The flare's aspect
    // ratio of 3 wins over the object's 2.
    const ObjectSettings settings = Prepared({{Stretch, 50, 200}, {AspectRatio, 2}, {Offset, 10, -20}});
    ExpectNear(settings.size, {15, 60});
    EXPECT_EQ(settings.aspectRatio, 3);
    EXPECT_EQ(settings.brightness, 7);
    ExpectNear(ObjectPosition(state, settings), {0.45f, -0.4f});  // the offset counts 3.5 times

    // Ignoring the global scale drops scaleFactor but keeps the document's 200%, leaving 2 * 5.
    // Ignoring perspective leaves 2 * 3.
    ExpectNear(Prepared({{IgnoreGlobalScale, true}}).size, {10, 10});
    ExpectNear(Prepared({{Ignore3dPerspective, true}}).size, {6, 6});
    EXPECT_EQ(Prepared({{IgnoreGlobalBrightness, true}}).brightness, 1);
}

TEST_F(ObjectSettingsTest, ColoursComeFromTheirSourceAndMultiplyModeTintsBoth) {
    state.globalColor = {0.1f, 0.2f, 0.3f};
    state.flareColor = {0.5f, 1, 0.25f};
    const Changes colors = {{Color, 0xFF3300}, {Color2, 0x0066FF}};
    ExpectNear(Prepared(colors).color, state.globalColor);
    ExpectNear(Prepared(colors + Changes{{ColorSource, ::ColorSource::Custom}}).color, {1, 0.2f, 0});

    state.colorMode = ColorMode::Multiply;
    // Multiply mode scales each channel by the flare's colour: (1, 0.2, 0) becomes (0.5, 0.2, 0),
    // and (0, 0.4, 1) becomes (0, 0.4, 0.25).
    const ObjectSettings gradient = Prepared(colors + Changes{{ColorSource, ::ColorSource::Gradient}});
    ExpectNear(gradient.color, {0.5f, 0.2f, 0});
    ExpectNear(gradient.color2, {0, 0.4f, 0.25f});
}

TEST_F(ObjectSettingsTest, TheTriggerValueFollowsItsArea) {
    const Change fromCenter = {TriggerType, ::TriggerType::FromCenter};
    // Without changes the falloff range works out at 0.25, so a point 0.1 inside the border gets 1
    // - 0.1 / 0.25 = 0.6, and the exponential falloff squares that. In the wide border case, the
    // distance is 0.1 + 0.1 - 0.05 = 0.15, which gives 0.4. From the centre, 0.05 of the width is
    // 0.1 of the height. A trigger without any extent stays at 0 even when inverted.
    const struct {
        const char* name;
        Changes changes;
        Vec2 point;
        float value;
    } cases[] = {
        {"inside the border", {{InnerFalloffRange, 40}}, {0.1f, 0.5f}, 0.75f},
        {"beyond a corner", {{OuterFalloffRange, 100}}, {1.3f, -0.4f}, 0.5f},
        {"a wide, expanded border", {{Expansion, 10}, {BorderWidth, 5}}, {0.5f, 0.9f}, 0.4f},
        {"from the centre, in frame heights", {fromCenter}, {0.55f, 0.5f}, 0.6f},
        {"from the light", {{TriggerType, ::TriggerType::FromLight}, {Expansion, 5}}, {0.1f, 0.4f}, 0.8f},
        {"stretched", {fromCenter, {TriggerStretch, 200, 50}}, {0.56f, 0.54f}, 0.6f},
        {"moved right and up", {fromCenter, {OffsetTriggerLocation, 10, 20}}, {0.6f, 0.3f}, 1},
        {"by the light's position", {{TriggerMode, ::TriggerMode::LightPosition}}, {0.5f, 0.5f}, 0.6f},
        {"exponential", {{FalloffType, ::FalloffType::Exponential}}, {0.1f, 0.5f}, 0.36f},
        {"smooth: 1.02 / (1 / e + 1) - 0.01", {{FalloffType, ::FalloffType::Smooth}}, {0.1f, 0.5f}, 0.73568f},
        {"out of range", {}, {0.5f, 0.5f}, 0},
        {"inverted, out of range", {{InvertTrigger, true}}, {0.5f, 0.5f}, 1},
        {"no falloff, within", {fromCenter, {Expansion, 20}, {OuterFalloffRange, 0}}, {0.5f, 0.6f}, 1},
        {"no falloff, beyond", {fromCenter, {Expansion, 20}, {OuterFalloffRange, 0}}, {0.5f, 0.8f}, 0},
        {"no extent", {fromCenter, {OuterFalloffRange, 0}, {InvertTrigger, true}}, {0.5f, 0.8f}, 0},
        {"nothing to change", {{BrightnessOffset, 0}}, {0.1f, 0.5f}, 0},
        {"switched off", {{EnableTrigger, false}}, {0.1f, 0.5f}, 0},
    };
    // Without an effect to drive, the value would be 0, so each case gets a brightness offset. The
    // case's own changes come later and win, which is how "nothing to change" takes it away again.
    for (const auto& [name, changes, point, value] : cases)
        EXPECT_NEAR(Triggered(Changes{{BrightnessOffset, 100}} + changes, point).triggerValue, value, 1e-4)
            << name;
}

TEST_F(ObjectSettingsTest, TheTriggerChangesBrightnessSizeAndColour) {
    state.brightnessFactor = 2;
    state.globalColor = {1, 0, 0};
    const Changes effects = {{Stretch, 200, 100},
                             {BrightnessOffset, 50},
                             {ScaleOffset, 100},
                             {StretchOffset, 100, 0},
                             {ColorShift, 0x0000FF}};
    const Vec2 outside = {1.15f, 0.5f};  // where the value is 0.4

    // At 0.4, the brightness is 2 * (1 + 0.4 * 0.5) = 2.4, the scale 1 + 0.4 = 1.4 and the
    // horizontal stretch 2 + 0.4 = 2.4.
    const ObjectSettings partly = Triggered(effects, outside);
    EXPECT_NEAR(partly.brightness, 2.4f, 1e-5);
    ExpectNear(partly.size, {1.4f * 2.4f, 1.4f});
    ExpectNear(partly.color, {0.6f, 0, 0.4f});

    const Changes oneWay = {{OneWayBrightness, true}, {OneWayScale, true}, {OneWayColor, true}};
    // One-way effects apply in full wherever the value is above 0 here, but the stretch has no
    // such switch and stays at 2.4.
    const ObjectSettings fully = Triggered(effects + oneWay, outside);
    EXPECT_NEAR(fully.brightness, 3, 1e-5);
    ExpectNear(fully.size, {2 * 2.4f, 2});
    ExpectNear(fully.color, {0, 0, 1});

    // A stretch of 0 stays 0, although the stretch offset would otherwise add 0.4.
    ExpectNear(Triggered(effects + Changes{{Stretch, 0, 100}}, outside).size, {0, 1.4f});
    // The brightness stops at 0 instead of going negative.
    EXPECT_EQ(Triggered({{BrightnessOffset, -1000}}, outside).brightness, 0);
}

}  // namespace
