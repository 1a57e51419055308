/*
 * Plays the host to a plug-in: it loads the module, sends it commands through its entry point and
 * checks what each leaves behind. Start sends the setup commands and copies the default data, and
 * Stop undoes this in reverse. Every command passes through the longer Send, which fills in the
 * parameters, hands over the sequence data and tells the ledger when the outermost command ends.
 * Callbacks reach the current host through one global pointer, so a Host must exist before any
 * Command is made.
 */
#include "host/host.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/handles.h"
#include "host/message_boxes.h"
#include "host/services.h"

namespace standin {
namespace {

Host* gHost = nullptr;

// A callback may itself send a command, while the outer one still holds its loans.
thread_local int gCommandDepth = 0;

bool TakesParameterValues(PF_Cmd selector) {
    return selector == PF_Cmd_UPDATE_PARAMS_UI || selector == PF_Cmd_EVENT || selector == PF_Cmd_DO_DIALOG;
}

}  // namespace

Host& TheHost() {
    return *gHost;
}

Command::Command(const RenderSettings& renderSettings)
    : settings(renderSettings), in(BareInData()), out(TheHost().effect.globals) {
    Project& project = TheHost().project;
    const Item& source = *project.EffectLayer().source;
    in.effect_ref = reinterpret_cast<PF_ProgPtr>(this);
    // Time counts in units of the project's scale, rounded to the nearest: 1.5 seconds at a scale
    // of 30 is 45.
    in.current_time = static_cast<int32_t>(std::lround(settings.seconds * project.timeScale));
    in.time_step = in.local_time_step = project.frameDuration;
    in.time_scale = project.timeScale;
    in.width = source.width;
    in.height = source.height;
    // A factor of 4 becomes the ratio 1/4. Width and height above stay those of the full-size
    // source.
    in.downsample_x = in.downsample_y = {1, static_cast<uint32_t>(settings.downsample)};
    in.pixel_aspect_ratio = {source.pixelAspect.num, source.pixelAspect.den};
}

const PF_ParamDef* Effect::Find(int32_t id) const {
    const auto found =
        std::ranges::find_if(params, [id](const PF_ParamDef& param) { return param.uu.id == id; });
    return id == 0 || found == params.end() ? nullptr : &*found;  // the input layer has no id
}

Host::Host(const std::wstring& modulePath) : module_(modulePath) {
    gHost = this;
}

Host::~Host() {
    // Has to run while `gHost` is still set, because the setdown commands look up the host.
    Stop();
    gHost = nullptr;
}

PF_Err Host::Start() {
    // Set before the first command, so that Stop also sends the setdown commands after a start
    // that failed halfway.
    started_ = true;
    effect.globals = {};
    Command setup;
    if (const PF_Err error = Send(PF_Cmd_GLOBAL_SETUP, setup)) return error;
    effect.globals = setup.out;
    if (setup.out.my_version != module_.Number("eVER") ||
        std::cmp_not_equal(setup.out.out_flags, module_.Number("eGLO")) ||
        std::cmp_not_equal(setup.out.out_flags2, module_.Number("eGL2")))
        TheLedger().Complain("global setup and the property resource disagree");

    // The input layer takes index 0, so the count that the plug-in reports has to include it.
    effect.params = {{.param_type = PF_Param_LAYER}};
    if (const PF_Err error = Send(PF_Cmd_PARAMS_SETUP, setup)) return error;
    if (setup.out.num_params != std::ssize(effect.params)) TheLedger().Complain("miscounted its parameters");

    for (const PF_ParamDef& param : effect.params) {
        if (param.param_type != PF_Param_ARBITRARY_DATA) continue;
        // The instance gets its own copy, so that changing its data leaves the parameter's default
        // as it was.
        if (const PF_Err error = CopyData(param.u.arb_d.dephault, effect.data)) return error;
    }
    return Send(PF_Cmd_SEQUENCE_SETUP);
}

PF_Err Host::Stop() {
    if (!std::exchange(started_, false)) return PF_Err_NONE;
    const PF_Err sequenceError = Send(PF_Cmd_SEQUENCE_SETDOWN);
    // Disposing sends a command to the plug-in as well, so all data must go before the global
    // setdown.
    DisposeData(std::exchange(effect.data, nullptr));
    for (const PF_ParamDef& param : std::exchange(effect.params, {})) {
        if (param.param_type == PF_Param_ARBITRARY_DATA) DisposeData(param.u.arb_d.dephault);
    }
    const PF_Err globalError = Send(PF_Cmd_GLOBAL_SETDOWN);
    // Both setdowns are sent whatever the first answers; if both fail, the earlier error is
    // returned.
    return sequenceError ? sequenceError : globalError;
}

PF_Err Host::Send(PF_Cmd selector, Command& command, void* extra) {
    std::vector<PF_ParamDef> values;
    std::vector<PF_ParamDef*> params;
    if (TakesParameterValues(selector)) {
        for (PF_ParamIndex index = 0; index < std::ssize(effect.params); ++index)
            values.push_back(ParamAt(index, command.settings.seconds, command.settings.downsample));
        // A separate pass, since the vector may move its elements while it grows, which would
        // leave earlier pointers dangling.
        for (PF_ParamDef& value : values) params.push_back(&value);
    }
    const PF_Handle sequenceData = command.in.sequence_data = command.out.sequence_data = effect.sequenceData;
    const int32_t time = command.in.current_time;
    const std::pair gl(wglGetCurrentDC(), wglGetCurrentContext());
    std::optional<MessageBoxCloser> closer;
    if (renderEngine) closer.emplace();

    ++gCommandDepth;
    const PF_Err result = module_.Entry()(selector, &command.in, &command.out, params.data(), nullptr, extra);
    // A nested command does not end the loans of the one around it; only the return to depth 0
    // does.
    if (--gCommandDepth == 0) TheLedger().EndCommand();

    // Stored only if this command changed it. Otherwise an outer command would put back the old
    // handle over one that a nested command had set.
    if (command.out.sequence_data != sequenceData) effect.sequenceData = command.out.sequence_data;
    if (command.in.current_time != time) TheLedger().Complain("left the current time changed");
    if (gl != std::pair(wglGetCurrentDC(), wglGetCurrentContext()))
        TheLedger().Complain("left another GL context current");
    return result;
}

PF_Err Host::Send(PF_Cmd selector, void* extra) {
    Command command;
    return Send(selector, command, extra);
}

PF_Err Host::SaveData(std::vector<uint8_t>& flattened) {
    uint32_t size = 0;
    // The first call asks only for the size, so that the buffer can be made before the second call
    // fills it.
    PF_ArbParamsExtra measure = {PF_Arbitrary_FLAT_SIZE_FUNC,
                                 {.flat_size_func_params = {effect.data, &size}}};
    if (const PF_Err error = Send(PF_Cmd_ARBITRARY_CALLBACK, &measure)) return error;
    flattened.resize(size);
    PF_ArbParamsExtra flatten = {PF_Arbitrary_FLATTEN_FUNC,
                                 {.flatten_func_params = {effect.data, size, flattened.data()}}};
    return Send(PF_Cmd_ARBITRARY_CALLBACK, &flatten);
}

PF_Err Host::LoadData(std::span<const uint8_t> flattened) {
    PF_ArbitraryH loaded = nullptr;
    PF_ArbParamsExtra unflatten = {
        PF_Arbitrary_UNFLATTEN_FUNC,
        {.unflatten_func_params = {static_cast<uint32_t>(flattened.size()), flattened.data(), &loaded}}};
    const PF_Err error = Send(PF_Cmd_ARBITRARY_CALLBACK, &unflatten);
    // On success the new data moves in and the old is disposed of. On failure the old stays, and
    // whatever was half loaded goes.
    DisposeData(error ? loaded : std::exchange(effect.data, loaded));
    return error;
}

PF_Err Host::CopyData(PF_ArbitraryH source, PF_ArbitraryH& copy) {
    copy = nullptr;
    PF_ArbParamsExtra extra = {PF_Arbitrary_COPY_FUNC, {.copy_func_params = {source, &copy}}};
    const PF_Err error = Send(PF_Cmd_ARBITRARY_CALLBACK, &extra);
    // A failed copy may still have made a handle, so that is disposed of and the caller is left
    // with null.
    if (error) DisposeData(std::exchange(copy, nullptr));
    return error;
}

void Host::DisposeData(PF_ArbitraryH data) {
    PF_ArbParamsExtra extra = {PF_Arbitrary_DISPOSE_FUNC, {.dispose_func_params = {data}}};
    // The handle is the host's, so one that the plug-in could not lock is no leak of the plug-in's.
    if (data && Send(PF_Cmd_ARBITRARY_CALLBACK, &extra)) DisposeHandle(data);
}

std::vector<std::string> Host::Messages() const {
    const std::lock_guard lock(mutex_);
    return messages_;
}

void Host::AddMessage(std::string text) {
    const std::lock_guard lock(mutex_);
    messages_.push_back(std::move(text));
}

}  // namespace standin
