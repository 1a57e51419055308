/*
 * Opens a main window and takes the plug-in from start to stop as if for a user, with the About
 * command in between.
 */
#include "host/main_window.h"
#include "host/program/commands.h"

namespace standin {

void ShowAbout(const Options&, Host& host) {
    const MainWindow window;
    host.mainWindow = window.Handle();
    host.renderEngine = false;
    Expect(host.Start(), "starting");
    Expect(host.Send(PF_Cmd_ABOUT), "showing the About window");
    Expect(host.Stop(), "shutting down", Due::AfterSetdown);
}

}  // namespace standin
