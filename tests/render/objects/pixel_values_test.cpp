// Pins each family's picture on the CPU path. paths_test.cpp holds the GPU path to it.
#include "tests/render/objects/object_fixture.h"

namespace {

using enum Param;
using enum LensObjectType;

// In a frame of 400 x 200, so that 20 pixels are a tenth of a unit either way. The light is on pixel
// (100, 100) and the flare's centre on (200, 100).
class PixelValues : public ObjectTest {
protected:
    // The text shows how the expected value comes about and appears in the message when a case
    // fails.
    struct Case {
        const char* working;
        Changes changes;
        int x, y;
        Rgb expected;
    };

    // Changes of a case come after the common ones and override them. The tolerance is a
    // thousandth of the expected value plus 1e-5, so a black pixel still has some room: 0.1 may be
    // off by 0.00011, and 0 by 0.00001.
    void Expect(LensObjectType type, const Changes& common, std::initializer_list<Case> cases) {
        for (const auto& [working, changes, x, y, expected] : cases) {
            SCOPED_TRACE(working);
            const PF_PixelFloat pixel =
                Render(FlareOf(type, common + changes), Path::Cpu, 400, 200, {.light = {0.25f, 0.5f}})
                    .At(x, y);
            EXPECT_NEAR(pixel.red, expected.r, 1e-3 * expected.r + 1e-5);
            EXPECT_NEAR(pixel.green, expected.g, 1e-3 * expected.g + 1e-5);
            EXPECT_NEAR(pixel.blue, expected.b, 1e-3 * expected.b + 1e-5);
        }
    }
};

Rgb Grey(float value) {
    return {value, value, value};
}

// Gives the same value in all three channels where the default would be coloured, so a case can
// test the shape alone.
const Change kWhite1 = {ColorSource, ::ColorSource::Custom};
// The feathering is so wide that even the side opposite the arc keeps some light.
const Changes kHalfCircle = {{Completion, 180}, {CompletionFeathering, 100}};
constexpr float kOpposite = 0.66415f;  // what kHalfCircle leaves opposite its middle: 1 - 1.58867 / 4.73026

// An object on the light has a trigger value of 0.5.
const Change kHalfTrigger = {InnerFalloffRange, 50};

// clang-format off
TEST_F(PixelValues, Glow) {
    const Changes redToBlue = {{ColorSource, ::ColorSource::Gradient}, {Color, 0xFF0000}, {Color2, 0x0000FF}};
    // The value is 1 / (d + 0.5) - 0.005, where d is the distance in tenths of a unit. Pixel (120,
    // 120) is 0.14142 away. Along an axis stretched to double length that counts as 0.0707, so d =
    // 0.7071 and the value 0.82343. The trigger reaches the same angle because half of a 90 degree
    // offset is 45. The last two cases are on the light itself, where a missing guard would show
    // as an infinity or NaN.
    Expect(Glow, {}, {
        {"size 0.05, d = 1: 1 / 1.5 - 0.005", {}, 120, 100, Grey(0.66167f)},
        {"b = 2 becomes 3: (3 / 1.5)^2 - 0.005", {{Brightness, 250}, {Gamma, 0.5}}, 120, 100, Grey(3.995f)},
        {"b = 0.5 shrinks it by 0.325: d = 3.0769", {{Brightness, 62.5}}, 120, 100, Grey(0.27457f)},
        {"on the long axis, d = 0.7071", {{Stretch, 200, 100}, {Rotation, 45}}, 120, 120, Grey(0.82343f)},
        {"turned by the trigger",
         {{Stretch, 200, 100}, kHalfTrigger, {RotationOffset, 90}}, 120, 120, Grey(0.82343f)},
        {"its y axis faces the centre",
         {{Stretch, 100, 200}, {AutoRotate, ::AutoRotate::ToCenter}}, 140, 100, Grey(0.66167f)},
        {"on the light, it keeps its angle",
         {{Stretch, 100, 200}, {AutoRotate, ::AutoRotate::ToLight}}, 100, 140, Grey(0.66167f)},
        {"w = 0.5 - 0.5 sin(0.28333 turns) = 0.010926", redToBlue, 120, 100, {0.65444f, 0, 0.0072295f}},
        {"reversed", redToBlue + Changes{{ReverseGradient, true}}, 120, 100, {0.0072295f, 0, 0.65444f}},
        {"black", redToBlue + Changes{{Color, 0}}, 120, 100, {}},
        {"too little gamma", {{Gamma, 0.04}}, 100, 100, {}},
        {"no size", {{Scale, 0}}, 100, 100, {}}});
}

TEST_F(PixelValues, Streak) {
    // Pixel 196 is 96 pixels or 0.48 from the light. With a symmetry of 50 the right half is
    // shorter, and the same point counts as 1.42 / 0.55 = 2.5818. Two copies stand 180 / 2 = 90
    // degrees apart, so the second gives below the light what the first gives beside it.
    Expect(Streak, {{FanEnds, 0}}, {
        {"a tenth of 4.8 along: 1 / (1.42 + 0.45) - 0.09", {}, 196, 100, Grey(0.44476f)},
        {"0.05 of 0.088 across: 1 / (5.6818 + 0.45) - 0.09", {}, 100, 110, Grey(0.073084f)},
        {"the faint tail: 0.028983 x 0.72277", {}, 100, 114, Grey(0.020948f)},
        {"the right half is 0.55 long: 1 / (2.5818 + 0.45) - 0.09",
         {{Symmetry, 50}}, 196, 100, Grey(0.23984f)},
        {"and the left half whole", {{Symmetry, 50}}, 4, 100, Grey(0.44476f)},
        {"the second copy stands upright", {{ReplicatorCopies, 2}}, 100, 196, Grey(0.44476f)},
        {"no core", {{CoreIntensity, 0}}, 100, 100, {}}});
}

TEST_F(PixelValues, Ring) {
    const Changes half = kHalfCircle + Changes{kWhite1};
    // The ring reaches from 0.14 to 0.2. Pixel 134 is at 0.17, in the middle, and 127 at 0.135,
    // just inside the hole. Half of the offset of 40 adds 0.2 to the thickness of 0.3, which moves
    // the inner edge to 0.1 and covers that pixel. The completion cases follow the faded side
    // around: first at -y, then at +x after a quarter turn, and at -x when the arc faces the
    // centre.
    Expect(Ring, {}, {
        {"mid-band: 0.1 x the spectrum at 0.41667", {}, 134, 100, {0.049826f, 0.099826f, 0.037326f}},
        {"the outer edge: 0.1 x 0.025 / 0.04675", {kWhite1}, 139, 100, Grey(0.053476f)},
        {"the hole", {}, 127, 100, {}},
        {"thickened to 0.5", {kWhite1, kHalfTrigger, {ThicknessOffset, 40}}, 127, 100, Grey(0.1f)},
        {"completion keeps +y", half, 100, 134, Grey(0.1f)},
        {"and fades -y", half, 100, 66, Grey(0.1f * kOpposite)},
        {"or, rotated, +x", half + Changes{{CompletionRotation, 90}}, 134, 100, Grey(0.1f * kOpposite)},
        {"which follows the object", half + Changes{{Rotation, 90}}, 134, 100, Grey(0.1f * kOpposite)},
        {"unless told not to",
         half + Changes{{Rotation, 90}, {AutoRotateCompletion, ::AutoRotateCompletion::None}},
         100, 66, Grey(0.1f * kOpposite)},
        {"or to face the centre", half + Changes{{AutoRotateCompletion, ::AutoRotateCompletion::ToCenter}},
         66, 100, Grey(0.1f * kOpposite)},
        {"no thickness", {{RingThickness, 0}}, 139, 100, {}}});
}

TEST_F(PixelValues, PolygonsAndDiscs) {
    const Changes square = {{PolygonSides, 4}, {PolygonRoundness, 0}, {Smoothness, 100}};
    const Changes outline = {{ShapeType, ::ShapeType::Circle},
                             {OutlineIntensity, 100},
                             {OutlineThickness, 50},
                             {OutlineFeathering, 100}};
    // The iris sits at (300, 100), opposite the light, with a radius of 0.2. The sides of the
    // square are 0.2 / 1.41421 = 0.14142 from its middle. The outline takes the outer half of the
    // radius and grows towards the edge: at 0.15 it has (0.15 - 0.1) / 0.1 = 0.5. With a radius of
    // 0.175 it starts at 0.0875, which gives 0.0625 / 0.0875 = 5 / 7.
    Expect(Iris, {}, {
        {"0.15 x (1 - 0.07 / 0.14142)", square, 314, 100, Grey(0.075754f)},
        {"round: 0.15 x (1 - 0.07 / 0.2)",
         square + Changes{{PolygonRoundness, 100}, {ShapeOrientation, 0}}, 314, 100, Grey(0.0975f)},
        {"halfway into the outline: 0.15 + 0.15 / 2", outline, 330, 100, Grey(0.225f)},
        {"the outline alone", outline + Changes{{Brightness, 0}}, 330, 100, Grey(0.075f)},
        {"convex: the radius is 0.175, o = 5 / 7",
         outline + Changes{{ConvexRoundness, 100}}, 330, 100, Grey(0.25714f)},
        {"a dark outline takes no light away", outline + Changes{{OutlineIntensity, -500}}, 330, 100, {}}});
}

TEST_F(PixelValues, TextureElements) {
    // The image is 0.28284 wide and half as high. Its left half is orange, its right half translucent blue.
    const Changes image = {{ShapeType, ::ShapeType::Texture}, {ShapeOrientation, 0}};
    // In pixels the image covers about 272 to 328 across and 86 to 114 down, so (320, 80) is just
    // above it. Turned by 90 degrees it is taller than wide, and (300, 120) falls into its right
    // half. The blue is 0.15 x 0.2 = 0.03, as its alpha counts. An image that cannot be found
    // draws nothing.
    Expect(Iris, image, {
        {"left", {}, 280, 100, {0.15f, 0.06f, 0}},
        {"right", {}, 320, 100, {0, 0, 0.03f}},
        {"above", {}, 320, 80, {}},
        {"oriented", {{ShapeOrientation, 90}}, 300, 120, {0, 0, 0.03f}},
        {"minified", {{Scale, 20}}, 297, 100, {0.15f, 0.06f, 0}},
        {"an empty custom layer", {{TextureImage, 1}}, 280, 100, {}},
        {"no such image", {{TextureImage, 99}}, 280, 100, {}}});
}

TEST_F(PixelValues, Rays) {
    // With the random parts at 0 the rays are evenly spaced and alike, so single pixels can be
    // worked out by hand.
    const Changes even = {{SpacingRandom, 0},    {LengthRandom, 0},        {ThicknessRandom, 0},
                          {BrightnessRandom, 0}, {SparkleSpreadRandom, 0}, {Detail, 0}};
    Expect(Shimmer, even + Changes{{Complexity, 5}}, {
        {"three squares, at t = 0.2, 0.26406 and 0.28245: 9.14687 x 0.03", {}, 100, 140, Grey(0.27441f)}});
    // Pixel 136 is 0.18 from the light. Five rays stand 72 degrees apart, and (110, 136) is about
    // 16 degrees off the nearest.
    Expect(Glint, even + Changes{{Complexity, 5}, {Length, 100}}, {
        {"a fifth of 0.9 along: 0.8 / 0.22 x 0.015", {}, 100, 136, Grey(0.054545f)},
        {"turned towards -x", {{Rotation, 90}}, 64, 100, Grey(0.054545f)},
        {"between two rays", {}, 110, 136, {}}});
    // The sparkle's middle is 0.3 from the light and pixel 178 is at 0.39. Half of the offset of
    // 60 spreads it by 30 percent, to 0.39, so the pixel is then at the middle and has the full
    // 0.2.
    Expect(Sparkle, even + Changes{{Complexity, 4}}, {
        {"0.09 from its middle, of 0.36: 0.2 x (1 - 0.35355)", {}, 100, 178, Grey(0.12929f)},
        {"dimmed as a whole", kHalfCircle, 100, 22, Grey(0.12929f * kOpposite)},
        {"spread to 0.39", {kHalfTrigger, {SpreadOffset, 60}}, 100, 178, Grey(0.2f)}});
    // Half of 180 degrees is a quarter turn, so the pixel's offsets of 10 and 36 change places.
    Expect(SpikeBall, even + Changes{{Complexity, 1}}, {
        {"at (0.2, 0.20202): 0.71571 x 0.6 / 1.3473 x 0.39137", {}, 110, 136, Grey(0.12474f)},
        {"the trigger turns it towards +x",
         {kHalfTrigger, {RotationOffset, 180}}, 136, 110, Grey(0.12474f)}});
}

TEST_F(PixelValues, Hoop) {
    // The far ray runs from x = 190 to 232.24, at a brightness of 0.36094.
    const Changes awayFromIt = {{Completion, 0}, {CompletionRotation, 90}};
    // Pixel 211 is 21 / 42.24 = 0.49718 along the ray, and 0.36094 x 0.90056 = 0.32504. A
    // completion of 0 still leaves 0.48986 of that because the edge is feathered. The trigger
    // passes on half of 360, which opens the arc to 180 degrees.
    Expect(Hoop, {kWhite1, {AspectRatio, 1}, {HoopDistance, 100}, {Detail, 0}, {Thickness, 100}}, {
        {"0.49718 up the band, where the opacity is 0.90056", {}, 211, 100, Grey(0.32504f)},
        {"a line: 1 - 1.41421 x 0.00564",
         {{Continuous, false}, {Complexity, 50}}, 211, 100, Grey(0.35806f)},
        {"completion: 1 - 1.63580 / 3.20659", awayFromIt, 211, 100, Grey(0.32504f * 0.48986f)},
        {"which the trigger opens again",
         awayFromIt + Changes{kHalfTrigger, {CompletionOffset, 360}}, 211, 100, Grey(0.32504f)},
        {"no radius", {{HoopDistance, 0}}, 100, 110, {}}});
}

TEST_F(PixelValues, Caustic) {
    const Changes core = {{RingBrightness, 0}, {CoreRoundness, 0}, {CoreDistortion, 0}};
    // A distance of 100 puts the object on the flare's centre. Pixel 220 is then 0.1 out, half the
    // radius of 0.2, and 239 is at 0.195 / 0.2 = 0.975. The rim adds 0.6 / 6 there and goes away
    // with the outline. In the last case the object is at (300, 100), and with the ring dark the
    // core is measured alone.
    Expect(Caustic, {}, {
        {"at the centre there is no core: 0.15 / 2", {{Distance, 100}}, 220, 100, Grey(0.075f)},
        {"the rim: 0.15 x 0.975 + 0.6 / 6", {{Distance, 100}}, 239, 100, Grey(0.24625f)},
        {"no rim", {{Distance, 100}, {RingOutline, 0}}, 239, 100, Grey(0.14625f)},
        {"0.065 of 0.129 out: 0.21 x (0.99225 + 0.6124 x 0.3876)", core, 313, 100, Grey(0.25822f)}});
}
// clang-format on

}  // namespace
