// What frames cost: against the peer, against copying memory, and against one another.
#include <windows.h>

#include <GL/gl.h>

#include <cstring>
#include <stdexcept>

#include "bench/cases.h"
#include "host/ledger.h"
#include "hostapi/pixels.h"

namespace {

using enum LensObjectType;

// Serves both the flare of twelve objects and the rows for single types, so a type added here
// changes the first row's load and gets two rows of its own. The name of the twelve-object row
// states the count and has to follow.
constexpr LensObjectType kAllTypes[] = {Glow,      Caustic, Glint,   Hoop,      Iris,   LensOrbs,
                                        MultiIris, Shimmer, Sparkle, SpikeBall, Streak, Ring};
// The ratio is the CPU path's time over the peer's: 1 lets the CPU path take as long as the peer,
// 0.5 asks for half the time.
constexpr Goal kWholeFlareGoal = {.limit = 1, .aim = 0.5};
constexpr Goal kOneObjectGoal = {.limit = 1.5, .aim = 0.7};

// MeasureOutputStage also passes a whole FlareDocument, which sets a value of the flare itself
// rather than of one object.
template <typename Choice>
void Choose(LensObject& object, Param id, Choice choice) {
    object.Value(id).choice = static_cast<int32_t>(choice);
}

// The name alone is enough for an object and for the flare's lens, since Studio writes a texture
// of that name into both folders.
void ChooseTexture(LensObject& object) {
    object.Value(Param::TextureImage).texture.Set(0, Studio::kTextureName);
}

// The scene is captured by value, so the timing keeps its own flare bytes after the caller's
// temporary is gone. What counts is the host's figure for the frame, not the length of the whole
// call with its scene setup.
Timing TimeOf(Studio& studio, Scene scene) {
    return [&studio, scene] { return studio.Render(scene).milliseconds; };
}

// Walks the rows of `a` only, so `b` must be at least as large. ConfirmPeer renders both at the
// default size.
bool SamePixels(const standin::Picture& a, const standin::Picture& b) {
    for (int y = 0; y < a.Height(); ++y) {
        const auto row = WorldRow<PF_Pixel>(a.World(), y);
        if (std::memcmp(row.data(), WorldRow<PF_Pixel>(b.World(), y).data(), row.size_bytes())) return false;
    }
    return true;
}

// The plug-in falls back to the CPU without a word, so this looks at the context that is current during its
// callbacks, and at the picture, in which the two paths never agree to the last bit.
void ConfirmPeer(Studio& studio, const std::vector<uint8_t>& flare) {
    bool sawLlvmpipe = false;
    standin::TheLedger().SetSaboteur([&](std::string_view) {
        // glGetString needs a current context, hence the check before it. The flag is only ever
        // raised, so one sighting during any callback is enough.
        const auto* driver = wglGetCurrentContext() ? glGetString(GL_RENDERER) : nullptr;
        sawLlvmpipe |= driver && std::strstr(reinterpret_cast<const char*>(driver), "llvmpipe");
        return false;
    });
    const standin::Rendered peer = studio.Render({.flare = flare, .path = Path::Gl});
    // Taken out before the CPU render below, so that only the GL frame can have raised the flag.
    standin::TheLedger().SetSaboteur(nullptr);
    if (!sawLlvmpipe || SamePixels(peer.picture, studio.Render({.flare = flare}).picture))
        throw std::runtime_error("the peer's frame was not drawn by OpenGL on llvmpipe");
}

// Both sides get the same flattened bytes and differ only in the path. The check of the peer
// follows the timings, and is skipped with the row when the filter leaves it out, as AddRatio then
// returns false.
void AgainstPeer(Studio& studio, Table& table, const std::string& name, Goal goal,
                 const FlareDocument& flare) {
    const std::vector<uint8_t> flattened = flare.Flatten();
    if (table.AddRatio(name + ": CPU path / peer", goal, TimeOf(studio, {.flare = flattened}),
                       TimeOf(studio, {.flare = flattened, .path = Path::Gl})))
        ConfirmPeer(studio, flattened);
}

void MeasureWholeFlares(Studio& studio, Table& table) {
    AgainstPeer(studio, table, "default flare", kWholeFlareGoal, DefaultFlare());
    FlareDocument twelve;
    for (const LensObjectType type : kAllTypes) twelve.AddObject(type);
    AgainstPeer(studio, table, "the self-test's twelve objects", kWholeFlareGoal, twelve);
}

// `object` refers into `flare`, so the changes after the first row are in the document when
// AgainstPeer flattens it again for the second.
void MeasureType(Studio& studio, Table& table, LensObjectType type) {
    FlareDocument flare;
    LensObject& object = *flare.AddObject(type);
    const std::string name = object.name;
    AgainstPeer(studio, table, name, kOneObjectGoal, flare);

    Choose(object, Param::ColorSource, ColorSource::Gradient);
    const bool hasCompletion = object.Has(Param::Completion);
    // Completion is set only on the types that have it, and the row's name tells which of the two
    // variants ran.
    if (hasCompletion) {
        object.Value(Param::Completion).slider = 270;
        object.Value(Param::CompletionFeathering).slider = 50;
    }
    AgainstPeer(studio, table, name + (hasCompletion ? ", completion and gradient" : ", gradient"),
                kOneObjectGoal, flare);
}

// The first flare puts the texture into the shapes of one object, the second on the document
// itself. The second row has an empty goal, so it is printed without a verdict.
void MeasureTextures(Studio& studio, Table& table) {
    FlareDocument elements;
    LensObject& object = *elements.AddObject(MultiIris);
    Choose(object, Param::ShapeType, ShapeType::Texture);
    ChooseTexture(object);
    AgainstPeer(studio, table, "Multi Iris of textures", kOneObjectGoal, elements);

    FlareDocument throughGlass = DefaultFlare();
    ChooseTexture(throughGlass);
    AgainstPeer(studio, table, "default flare with a lens texture", {}, throughGlass);
}

// The copy is the measure of a bare frame: 1920 x 1080 pixels of 16 bytes are 33,177,600 bytes.
// Both buffers are allocated once, outside the timing, and outlive it because AddRatio runs its
// timings before it returns.
void MeasureEmptyFlare(Studio& studio, Table& table) {
    const Scene empty = {.flare = FlareDocument().Flatten()};
    std::vector<PF_PixelFloat> source(empty.width * empty.height, {1, 1, 1, 1}), target(source.size());
    table.AddRatio("a flare without objects / memcpy of one float frame", {.limit = 5, .aim = 3},
                   TimeOf(studio, empty), [&] {
                       // Through a volatile pointer, or the compiler would drop a copy that nobody reads.
                       void* volatile destination = target.data();
                       const Stopwatch stopwatch;
                       std::memcpy(destination, source.data(), std::span(source).size_bytes());
                       return stopwatch.Milliseconds();
                   });
}

// Blend mode, contrast and saturation are stored in the flare, while the tint is a parameter of
// the effect and so goes through the scene. An empty scene stands for the default flare on the CPU
// path.
void MeasureOutputStage(Studio& studio, Table& table) {
    FlareDocument graded = DefaultFlare();
    Choose(graded, Param::BlendMode, BlendMode::Screen);
    graded.Value(Param::Contrast).slider = 30;
    graded.Value(Param::Saturation).slider = 30;
    table.AddRatio("default flare with Screen, tint, contrast and saturation / without",
                   {.limit = 2, .aim = 1.3}, TimeOf(studio, {.flare = graded.Flatten(), .tinted = true}),
                   TimeOf(studio, {}));

    FlareDocument fringed = DefaultFlare();
    Choose(fringed, Param::AberrationType, AberrationType::RedBlueShift);
    fringed.Value(Param::AberrationIntensity).slider = 50;
    table.AddRatio("default flare with Red/Blue Shift / without", {},
                   TimeOf(studio, {.flare = fringed.Flatten()}), TimeOf(studio, {}));
}

}  // namespace

void MeasureFrames(Studio& studio, Table& table) {
    MeasureWholeFlares(studio, table);
    for (const LensObjectType type : kAllTypes) MeasureType(studio, table, type);
    MeasureTextures(studio, table);
    MeasureEmptyFlare(studio, table);
    MeasureOutputStage(studio, table);
    // Four times the pixels, so 4 is linear growth and the limit leaves a quarter on top.
    table.AddRatio("3840 x 2160 / 1920 x 1080", {.limit = 5, .aim = 4},
                   TimeOf(studio, {.width = 3840, .height = 2160}), TimeOf(studio, {}));
    // The reference has one tracked light rather than none, so that both sides take their
    // positions from lights in the project. A ratio of 8 means that nothing is shared between the
    // lights.
    table.AddRatio("eight lights / one", {.limit = 8}, TimeOf(studio, {.trackedLights = 8}),
                   TimeOf(studio, {.trackedLights = 1}));
}
