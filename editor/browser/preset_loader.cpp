#include "editor/browser/preset_loader.h"

#include <climits>
#include <memory>
#include <utility>

#include "framework/system/owners.h"

void PresetLoaderThread::Reload(PresetLibrary& library, HANDLE listMutex, const std::string& presetsPath) {
    const ScopedHandle started(CreateSemaphoreW(nullptr, 0, LONG_MAX, nullptr));
    if (listMutex && started &&
        Start(std::make_unique<PresetLoaderThread>(library, listMutex, started.get(), presetsPath))) {
        WaitForSingleObject(started.get(), INFINITE);
        return;
    }
    // Without a thread the user waits a little longer.
    const MutexGuard lock(listMutex);
    library.Load(presetsPath);
}

PresetLoaderThread::PresetLoaderThread(PresetLibrary& library, HANDLE listMutex, HANDLE startSemaphore,
                                       std::string presetsPath)
    : library_(library),
      listMutex_(listMutex),
      startSemaphore_(startSemaphore),
      presetsPath_(std::move(presetsPath)) {}

void PresetLoaderThread::Run() {
    const MutexGuard lock(listMutex_);
    ReleaseSemaphore(startSemaphore_, 1, nullptr);
    library_.Load(presetsPath_);
}
