// The host program's command line: a command, then options with a value each. ./run has checked their form
// and made the paths absolute; what only the plug-in or a file can tell is checked here.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "host/host.h"

namespace standin {

// The caller's fault, where a plain std::runtime_error is the plug-in's.
struct BadOption : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    explicit Options(std::span<const std::string> arguments);

    std::string command;
    std::filesystem::path out, save, preset, input;
    int32_t width = 1920;
    int32_t height = 1080;
    RenderSettings render;
    std::vector<std::string> settings;  // ID=VALUE
    int repeat = 0;
};

// Fills in the project of a host that has started.
void ApplyOptions(const Options& options, Host& host);

}  // namespace standin
