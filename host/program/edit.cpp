/*
 * Plays a user who clicks the effect's custom control, then saves the edited flare and renders it,
 * each only if the options name a file for it. Saving comes before stopping, which undoes the
 * plug-in's setup.
 */
#include <fstream>

#include "host/custom_control.h"
#include "host/main_window.h"
#include "host/program/commands.h"

namespace standin {
namespace {

void SaveFlare(const std::filesystem::path& path, Host& host) {
    std::vector<uint8_t> flattened;
    Expect(host.SaveData(flattened), "saving the flare");
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(flattened.data()), std::ssize(flattened));
    // Closing writes out what is still buffered, so the test below also catches a disk that fills
    // up at the end.
    file.close();
    if (!file) throw BadOption("cannot write the file " + path.string());
}

}  // namespace

void EditFlare(const Options& options, Host& host) {
    const MainWindow window;
    host.mainWindow = window.Handle();
    host.renderEngine = false;
    Expect(host.Start(), "starting");
    ApplyOptions(options, host);

    Expect(CustomControl(host, options.render).Click(), "editing");
    if (!options.save.empty()) SaveFlare(options.save, host);
    // RenderAndStop shuts the plug-in down itself, so Stop is called in this branch only.
    if (options.out.empty())
        Expect(host.Stop(), "shutting down", Due::AfterSetdown);
    else
        RenderAndStop(options, host);
}

}  // namespace standin
