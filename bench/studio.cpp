/*
 * Sets up what the benchmark measures: a data folder with textures, presets and preferences, and a
 * running host that loads the module. The constructor writes the files before it starts the host.
 * Each render then turns a Scene into a new project, loads its flare into the host and returns the
 * finished frame. ChoosePresets touches only the preferences file, and takes effect when the
 * editor is next opened. Errors from the host and failed writes of presets or preferences end in
 * exceptions.
 */
#include "bench/studio.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "editor/preferences_format.h"
#include "flare/default_flare.h"
#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "host/expect.h"
#include "host/picture_files.h"
#include "plugin/common/param_ids.h"

namespace {

// Makes the folders above the file.
std::wstring Prepared(const std::string& path) {
    CreateDirectories(ParentPath(ToWidePath(path)));
    return ToWidePath(path);
}

void PutFile(const std::string& path, std::span<const uint8_t> bytes) {
    if (!WriteWholeFile(Prepared(path), bytes)) throw std::runtime_error("cannot write the file " + path);
}

// Rings around the centre, about 63 pixels from crest to crest, with `wave` between 0 and 1. The
// last two components also grow with x and y, so that the picture differs from side to side.
standin::Picture Ripples(int width, int height) {
    standin::Picture picture(width, height, 8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float wave = 0.5f + 0.5f * std::sin(0.1f * std::hypot(x - width / 2.0f, y - height / 2.0f));
            picture.Set(x, y, {1, wave, wave * x / width, wave * y / height});
        }
    }
    return picture;
}

// On a small circle around the usual position, so that each flare covers about as much of the frame.
void AddLights(standin::Project& project, const Scene& scene) {
    // The lights are spread evenly by angle. At 1920 x 1080 they lie up to 38.4 pixels across and
    // 21.6 down from (576, 324), and a single light, with angle 0, is at (576, 345.6).
    project.Set(EffectParam::SourceType, SourceType::TrackLights);
    for (int light = 0; light < scene.trackedLights; ++light) {
        const double angle = 2 * std::numbers::pi * light / scene.trackedLights;
        project.Add({.type = AEGP_ObjectType_LIGHT,
                     .toWorld = standin::MovedTo(scene.width * (0.3 + 0.02 * std::sin(angle)),
                                                 scene.height * (0.3 + 0.02 * std::cos(angle)), 0)});
    }
}

}  // namespace

// A new document on each call, so callers may change theirs freely.
FlareDocument DefaultFlare() {
    FlareDocument flare;
    flare.Unflatten(DefaultFlareBlob);
    return flare;
}

// The preferences and the main window's handle must be in place before Start. The editor begins
// without presets, and the folder of 500 waits for ChoosePresets.
Studio::Studio(const std::string& modulePath, std::string dataPath)
    : host(ToWidePath(modulePath)), dataPath_(std::move(dataPath)) {
    WriteTextures();
    WritePresets(Presets::FiveHundred);
    ChoosePresets(Presets::None);
    host.mainWindow = window_.Handle();
    standin::Expect(host.Start(), "starting");
}

// The project is replaced, not edited, so a tint or lights from the scene before do not carry
// over. The flare is loaded last, into the finished project.
void Studio::SetScene(const Scene& scene) {
    standin::Project& project = host.project = standin::Project(scene.width, scene.height);
    project.Set(EffectParam::Gpu, scene.path == Path::Gl);
    if (scene.tinted) project.Set(EffectParam::Color, PF_Pixel{255, 255, 140, 40});
    if (scene.trackedLights > 0) AddLights(project, scene);
    standin::Expect(host.LoadData(scene.flare), "loading a flare");
}

// The error is checked before the frame is handed out, so a caller never times or compares a
// failed one.
standin::Rendered Studio::Render(const Scene& scene) {
    SetScene(scene);
    standin::Rendered frame = host.Render({.seconds = scene.seconds});
    standin::Expect(frame.error, "rendering");
    return frame;
}

void Studio::ChoosePresets(Presets presets) const {
    // The self-test would rightly find a software driver slow, and switch the peer off.
    const Preferences preferences = {.browserCategory = BrowserCategory::Presets,
                                     .checkGpuErrors = false,
                                     .presetsPath = PresetsPath(presets)};
    PutFile(dataPath_ + "/NimbrelPref.dat", preferences.Flatten());
}

// The element texture is small and the one for the glass has the size of a default frame.
void Studio::WriteTextures() const {
    const auto pathIn = [this](const char* folder) {
        return Prepared(FormatText("%s/Nimbrel Textures/%s/%s.png", dataPath_.c_str(), folder, kTextureName));
    };
    standin::SavePng(pathIn("Elements"), Ripples(256, 256));
    standin::SavePng(pathIn("Glass"), Ripples(1920, 1080));
}

// The enum's value is the count: FiveHundred writes Preset 0 to Preset 499, all with the same
// flare, and None writes nothing.
void Studio::WritePresets(Presets presets) const {
    const std::vector<uint8_t> flare = DefaultFlare().Flatten();
    for (int n = 0; n < static_cast<int>(presets); ++n)
        PutFile(FormatText("%s/Lens Flares/Preset %d.nbp", PresetsPath(presets).c_str(), n), flare);
}

// Each choice has its own folder, "500 Presets" or "0 Presets", so switching changes a path and
// deletes no files.
std::string Studio::PresetsPath(Presets presets) const {
    return FormatText("%s/%d Presets", dataPath_.c_str(), static_cast<int>(presets));
}
