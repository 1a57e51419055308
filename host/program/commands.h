// What the host program can do. A failure throws; anything to tell the user goes to standard output.
#pragma once

#include "host/ledger.h"
#include "host/program/options.h"

namespace standin {

void RenderToFile(const Options& options, Host& host);
void EditFlare(const Options& options, Host& host);
void ShowAbout(const Options& options, Host& host);

// Writes the frame only once the plug-in has shut down in good order.
void RenderAndStop(const Options& options, Host& host);

// Throws for a crash, for an error code, and for anything that the ledger holds against the plug-in.
void Expect(PF_Err result, const std::string& activity, Due due = Due::AfterCommand);

}  // namespace standin
