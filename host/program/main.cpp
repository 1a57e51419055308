// The stand-in host as a program. It loads the plug-in that lies beside it.
#include <cstdio>

#include "host/program/commands.h"

namespace standin {
namespace {

enum ExitStatus { kSuccess, kPluginFailed, kBadOption };

const std::map<std::string, void (*)(const Options&, Host&)> kCommands = {
    {"render", RenderToFile},
    {"edit", EditFlare},
    {"about", ShowAbout},
};

std::filesystem::path ModulePath() {
    std::wstring program(UNICODE_STRING_MAX_CHARS, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), program.size()));
    return std::filesystem::path(program).replace_filename("Nimbrel.aex");
}

ExitStatus Run(std::span<const std::string> arguments) {
    try {
        const Options options(arguments);
        if (!kCommands.contains(options.command)) throw BadOption("unknown command " + options.command);
        Host host(ModulePath());
        kCommands.at(options.command)(options, host);
        return kSuccess;
    } catch (const BadOption& fault) {
        std::puts(fault.what());
        return kBadOption;
    } catch (const std::bad_alloc&) {
        std::puts("there is not enough memory for a frame of this size");
    } catch (const std::exception& fault) {
        std::puts(fault.what());
    }
    return kPluginFailed;
}

}  // namespace

}  // namespace standin

int wmain(int count, wchar_t** wideArguments) {
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(std::filesystem::path(wideArguments[i]).string());
    const int status = standin::Run(arguments);
    // Wine kills a process that is slow to go, and its exit status is then lost.
    std::printf("status=%d\n", status);
    std::fflush(stdout);
    return status;
}
