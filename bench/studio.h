// The module in the stand-in host, with a data folder of its own. Failures throw std::runtime_error.
#pragma once

#include <string>
#include <vector>

#include "flare/document.h"
#include "host/host.h"
#include "host/main_window.h"

enum class Path { Cpu, Gl };

FlareDocument DefaultFlare();

// All that decides what a frame costs.
struct Scene {
    std::vector<uint8_t> flare = DefaultFlare().Flatten();
    Path path = Path::Cpu;
    int width = 1920;
    int height = 1080;
    int trackedLights = 0;  // without any, the effect's own position is the light
    bool tinted = false;
    double seconds = 0;
};

// A preset folder's name says how many it holds.
enum class Presets { None = 0, FiveHundred = 500 };

class Studio {
public:
    // Both an element texture and a glass texture have this name.
    static constexpr char kTextureName[] = "Ripples";

    Studio(const std::string& modulePath, std::string dataPath);

    void SetScene(const Scene& scene);
    standin::Rendered Render(const Scene& scene);

    // The editor next opens on that folder, with its presets in view.
    void ChoosePresets(Presets presets) const;

    standin::Host host;

private:
    void WriteTextures() const;
    void WritePresets(Presets presets) const;
    std::string PresetsPath(Presets presets) const;

    standin::MainWindow window_;
    std::string dataPath_;
};
