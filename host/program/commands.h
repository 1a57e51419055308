// What the host program can do. A failure throws; anything to tell the user goes to standard output.
#pragma once

#include "host/expect.h"
#include "host/program/options.h"

namespace standin {

void RenderToFile(const Options& options, Host& host);
void EditFlare(const Options& options, Host& host);
void ShowAbout(const Options& options, Host& host);

// Writes the frame only once the plug-in has shut down in good order.
void RenderAndStop(const Options& options, Host& host);

}  // namespace standin
