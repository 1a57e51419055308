// Reads the presets folder off the user-interface thread.
#pragma once

#include <windows.h>

#include <string>

#include "editor/browser/preset_library.h"
#include "framework/thread.h"

class PresetLoaderThread : public KRThread {
public:
    // Returns as soon as the new thread holds `listMutex`, so whoever takes the mutex next finds the
    // library whole. The caller must not hold it, and takes it once more before the library goes.
    static void Reload(PresetLibrary& library, HANDLE listMutex, const std::string& presetsPath);

    PresetLoaderThread(PresetLibrary& library, HANDLE listMutex, HANDLE startSemaphore,
                       std::string presetsPath);

private:
    void Run() override;

    PresetLibrary& library_;
    HANDLE listMutex_;
    HANDLE startSemaphore_;
    std::string presetsPath_;  // a copy, as the user interface may change the preference meanwhile
};
