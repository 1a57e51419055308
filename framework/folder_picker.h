// The shell's folder picker. It needs COM, which the host has started on the user-interface thread.
#pragma once

#include <string>

class KRObject;

// The chosen folder with forward slashes; empty if cancelled. `owner` may be null.
std::string BrowseForFolder(const KRObject* owner, const std::string& startFolder);
