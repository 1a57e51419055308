// The stand-in host: it loads a plug-in, applies its effect once, and sends it commands. There is one at a
// time, as most callbacks carry no context. Whatever the plug-in does wrong ends up in TheLedger().
#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <span>

#include "host/module.h"
#include "host/project.h"

namespace standin {

struct RenderSettings {
    double seconds = 0;
    int bitDepth = 8;
    int downsample = 1;              // 2 is half resolution
    std::optional<PF_LRect> region;  // at that resolution; otherwise the whole layer
};

// A layer that the plug-in asked for ahead of a render.
struct LayerCheckout {
    PF_ParamIndex index;
    PF_LRect request;
    int32_t time;
};

struct Rendered {
    PF_Err error = PF_Err_NONE;
    Picture picture{0, 0, 8};
    std::map<int32_t, LayerCheckout> checkouts;  // by checkout id
    double milliseconds = 0;                     // spent inside the two commands
};

// One command's records. Callbacks find them again through the effect reference.
struct Command {
    explicit Command(const RenderSettings& renderSettings = {});
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    static Command& Of(PF_ProgPtr effect) { return *reinterpret_cast<Command*>(effect); }

    RenderSettings settings;
    PF_InData in;
    PF_OutData out;
};

// The effect as the plug-in has declared it, and its one instance.
struct Effect {
    PF_OutData globals{};             // what global setup answered
    std::vector<PF_ParamDef> params;  // by index
    std::set<PF_ParamIndex> hidden;   // in the effect-controls window
    int32_t customUiEvents = 0;
    PF_ArbitraryH data = nullptr;  // the value of the arbitrary parameter
    int dataChanges = 0;           // made through its stream
    std::atomic<PF_Handle> sequenceData = nullptr;

    // Null for an id that no parameter has.
    const PF_ParamDef* Find(int32_t id) const;
};

class Host {
public:
    // Throws std::runtime_error for a file that is no effect plug-in.
    explicit Host(const std::wstring& modulePath);
    ~Host();

    // Global, parameter and sequence setup; and all of them undone, which the destructor does too.
    PF_Err Start();
    PF_Err Stop();

    PF_Err Send(PF_Cmd selector, Command& command, void* extra = nullptr);
    PF_Err Send(PF_Cmd selector, void* extra = nullptr);

    // Pre-render and render. Several threads may do this at once.
    Rendered Render(const RenderSettings& settings = {});

    // The arbitrary parameter as a project file holds it. A failed load leaves it as it was.
    PF_Err SaveData(std::vector<uint8_t>& flattened);
    PF_Err LoadData(std::span<const uint8_t> flattened);

    PF_Err CopyData(PF_ArbitraryH source, PF_ArbitraryH& copy);
    void DisposeData(PF_ArbitraryH data);

    // A parameter's value at a time, as a command of that resolution sees it.
    Setting SettingAt(PF_ParamIndex index, double seconds) const;
    PF_ParamDef ParamAt(PF_ParamIndex index, double seconds, int downsample) const;
    // The layer that a layer parameter names, or null.
    Layer* LayerAt(PF_ParamIndex index, double seconds);

    // The texts of the message boxes that a render engine has dismissed.
    std::vector<std::string> Messages() const;
    void AddMessage(std::string text);

    Project project;
    Effect effect;

    // A render engine has no user, so it closes every message box at once.
    bool renderEngine = true;
    HWND mainWindow = nullptr;
    // Stands for the user at the host's colour picker: nothing means cancel.
    std::function<std::optional<PF_PixelFloat>(PF_PixelFloat)> pickColor;

private:
    Module module_;
    bool started_ = false;
    mutable std::mutex mutex_;
    std::vector<std::string> messages_;
};

Host& TheHost();

}  // namespace standin
