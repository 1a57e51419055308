// The GPU path draws what the CPU path draws, for every kind of object and every option.
#include <algorithm>
#include <cmath>

#include "tests/render/objects/object_fixture.h"
#include "tests/support/pictures.h"

namespace {

using enum Param;
using enum LensObjectType;

// A row is one object type with the changes that turn it into the variant under test.
struct Kind {
    const char* name;
    LensObjectType type;
    Changes changes;
    // Rows with images allow 0.06, because their texels are still sampled half a texel apart.
    double tolerance = 0.01;  // once the paths sample the same points
};

// PrintToStringParamName builds the test names from this text, so a kind's name must be unique and
// hold just letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

// The plain name is the parameter, the one after the colons the type of its values. These
// constants have to stand above kKinds, since the variables of a file are initialised from top to
// bottom.
const Change kPolygon = {ShapeType, ::ShapeType::Polygon};
const Change kCircle = {ShapeType, ::ShapeType::Circle};
const Change kTexture = {ShapeType, ::ShapeType::Texture};

const Kind kKinds[] = {{"Glow", Glow},
                       {"Streak", Streak},
                       {"Ring", Ring},
                       {"Iris", Iris},
                       {"InsideOutIris", Iris, {{PolygonSides, 3}, {PolygonRoundness, -85}, {Scale, 400}}},
                       {"CircleIris", Iris, {kCircle}},
                       {"TextureIris", Iris, {kTexture}, 0.06},
                       {"MultiIris", MultiIris},
                       {"MultiTexture", MultiIris, {kTexture, {Scale, 60}}, 0.06},
                       {"LensOrbs", LensOrbs},
                       {"PolygonOrbs", LensOrbs, {kPolygon}},
                       {"Shimmer", Shimmer},
                       {"Glint", Glint},
                       {"Sparkle", Sparkle},
                       {"SpikeBall", SpikeBall},
                       {"Hoop", Hoop},
                       {"HoopLines", Hoop, {{Continuous, false}}},
                       {"Caustic", Caustic}};

// Each type takes from these what it has.
const Changes kStretched = {{Stretch, 150, 70}, {AspectRatio, 1.3}, {Distance, 60}, {Rotation, 35}};
// An arc with a soft end, turned away from its usual place, so that a path which mirrors or
// misplaces the gap shows up.
const Changes kPartial = {{Completion, 140}, {CompletionFeathering, 15}, {CompletionRotation, 50}};
// An option is added after the kind's own changes, and the later value of a parameter wins: under
// "reshaped", InsideOutIris has a roundness of -60 instead of -85.
const std::pair<const char*, Changes> kOptions[] = {
    {"defaults", {}},
    {"stretched", kStretched + Changes{{ConvexRoundness, 80}, {ShapeOrientation, 20}, {Offset, 8, -5}}},
    {"auto-rotated", kStretched + kPartial + Changes{{AutoRotate, ::AutoRotate::ToCenter}}},
    {"completion", kStretched + kPartial + Changes{{AutoRotateCompletion, ::AutoRotateCompletion::ToLight}}},
    {"gradient",
     {{ColorSource, ::ColorSource::Gradient},
      {Color, 0xFF4000},
      {Color2, 0x0040FF},
      {GradientLoops, 1.7},
      {GradientOffset, 70}}},
    {"spectrum", {{ColorSource, ::ColorSource::Spectrum}, {ReverseGradient, true}, {GradientLoops, 2}}},
    {"triggered", kStretched + kPartial +
                      Changes{{TriggerMode, ::TriggerMode::LightPosition},
                              {InnerFalloffRange, 90},
                              {BrightnessOffset, 60},
                              {ScaleOffset, 40},
                              {StretchOffset, -30, 50},
                              {ColorShift, 0x20FF40},
                              {RotationOffset, 70},
                              {CompletionOffset, 60},
                              {OutlineIntensityOffset, 200},
                              {SpreadOffset, 80},
                              {ThicknessOffset, 30}}},
    {"reshaped",
     {{Gamma, 0.6},
      {Symmetry, 40},
      {FanEnds, 600},
      {ReplicatorCopies, 3},
      {ReplicatorScaleRandom, 50},
      {PolygonRoundness, -60},
      {BladeNotching, 80},
      {Smoothness, 40},
      {OutlineIntensity, 200},
      {OutlineThickness, 30},
      {Detail, 90},
      {LineSpacing, 70},
      {CoreRoundness, 80},
      {RingOutline, 40}}},
    {"in many batches", {{Complexity, 1000}}},
};

// The self-test's D / M, over blocks that even out the half pixel between the two paths' sampling rules.
double Difference(const standin::Picture& a, const standin::Picture& b) {
    // Both sides of the picture must be multiples of this, or the last block would reach past the
    // edge. 960 x 540 gives 80 x 45 blocks.
    constexpr int kBlock = 12;
    const auto blockSum = [](const standin::Picture& picture, int left, int top) {
        Float4 sum = 0;
        for (int y = top; y < top + kBlock; ++y) {
            for (const PF_PixelFloat& pixel :
                 WorldRow<PF_PixelFloat>(picture.World(), y).subspan(left, kBlock))
                sum += Min({pixel.red, pixel.green, pixel.blue, 0}, 1);
        }
        return sum;
    };
    Float4 difference = 0, magnitude = 0;
    for (int top = 0; top < a.Height(); top += kBlock) {
        for (int left = 0; left < a.Width(); left += kBlock) {
            const Float4 first = blockSum(a, left, top), second = blockSum(b, left, top);
            // The difference is taken between sums, so light that moves within a block costs
            // nothing. Blocks of 10 and 9 add 1 to the difference and 10 to the magnitude, which
            // alone would make 0.1.
            difference += Abs(first - second);
            magnitude += Max(first, second);
        }
    }
    // Two black pictures give NaN, which passes no test.
    return (difference[0] + difference[1] + difference[2]) / (magnitude[0] + magnitude[1] + magnitude[2]);
}

// Takes the element image from ObjectTest, without which the texture kinds would have nothing to
// draw.
class BothPaths : public ObjectTest, public testing::WithParamInterface<Kind> {};

TEST_P(BothPaths, Agree) {
    constexpr int kWidth = 960, kHeight = 540;
    const Kind& kind = GetParam();
    // The light is off the centre in both directions and the flare is turned, so swapped axes or a
    // wrong sign cannot cancel out.
    const FlareRequest flare = {.light = {0.3137f, 0.3571f}, .rotation = 0.2f};
    for (const auto& [option, changes] : kOptions) {
        const FlareDocument document = FlareOf(kind.type, kind.changes + changes);
        const standin::Picture cpu = Render(document, Path::Cpu, kWidth, kHeight, flare);
        const standin::Picture gpu = Render(document, Path::Gpu, kWidth, kHeight, flare);
        // The wide limit allows for the half pixel: the CPU samples at a pixel's corner, the GPU
        // at its middle.
        EXPECT_LE(Difference(cpu, gpu), 0.08) << option;

        // Without that half pixel, little but rounding is left. An image is still half a texel apart.
        standin::Picture aligned(kWidth, kHeight, 32);
        FrameRequest frame = FrameOf(aligned, Path::Cpu);
        // The offset is a fraction of the frame, so half a pixel is 0.5 / 960 across and 0.5 / 540
        // down. It moves the CPU's samples to the middle of the pixels, where the GPU takes its
        // own.
        frame.frameOffset = {0.5f / kWidth, 0.5f / kHeight};
        Draw(frame, document, flare);
        EXPECT_LE(Difference(aligned, gpu), kind.tolerance) << option;

        // One pair of pictures for each kind is enough to look at, and the defaults are the option
        // without changes. This has to come after both comparisons, or the other options would
        // skip them.
        if (!changes.empty()) continue;
        KeepPicture(std::string(kind.name) + "_cpu", cpu);
        KeepPicture(std::string(kind.name) + "_gpu", gpu);
    }
}

INSTANTIATE_TEST_SUITE_P(, BothPaths, testing::ValuesIn(kKinds), testing::PrintToStringParamName());

}  // namespace
