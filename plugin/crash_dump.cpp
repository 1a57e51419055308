/*
 * Writes a minidump of the crashed process below the temporary folder and shows the user its path.
 * The entry point builds the path, writes the dump and then opens the message, all under one
 * guard, and gives the same verdict whatever became of them. Threads that crash together write
 * their dumps one after another.
 */
#include "plugin/crash_dump.h"

#include <dbghelp.h>

#include <mutex>

#include "framework/system/crash_guard.h"
#include "framework/system/files.h"
#include "framework/system/owners.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "plugin/common/product.h"

namespace {

std::mutex gDumpMutex;  // DbgHelp serves one thread at a time

std::wstring DumpPath() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t temporary[MAX_PATH + 1] = L"";
    GetTempPathW(std::size(temporary), temporary);
    // The time to the second, the process and the thread keep the names of crashes apart, since
    // CREATE_ALWAYS would overwrite a file of the same name.
    const std::string name =
        FormatText("%s\\Error Logs\\%s_v%d.%d.%d-%04d%02d%02d-%02d%02d%02d-%lu-%lu.dmp", kMakerName,
                   kProductName, kMajorVersion, kMinorVersion, kBuildNumber, now.wYear, now.wMonth, now.wDay,
                   now.wHour, now.wMinute, now.wSecond, GetCurrentProcessId(), GetCurrentThreadId());
    return JoinPath(temporary, Utf8ToWide(name));
}

void WriteDump(const std::wstring& path, EXCEPTION_POINTERS* crash) {
    CreateDirectories(ParentPath(path));
    const ScopedHandle file(NullIfInvalid(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (!file) return;
    // Names the calling thread as the crashed one, so this has to run on the thread that faulted,
    // as an exception filter does.
    MINIDUMP_EXCEPTION_INFORMATION exception = {GetCurrentThreadId(), crash, /*ClientPointers=*/TRUE};
    const std::lock_guard lock(gDumpMutex);
    // A guard of its own, so that the file is closed and the user still told.
    RunGuarded([&] {
        // With a null `crash` the dump is still requested, only without exception information.
        MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file.get(), MiniDumpWithDataSegs,
                          crash ? &exception : nullptr, nullptr, nullptr);
    });
}

void TellUser(const std::wstring& path) {
    const std::string text = FormatText(
        "%s has encountered an unrecoverable error.\n\n"
        "Please compress the following file and contact support (%s):\n\n%s",
        kProductName, NIMBREL_SUPPORT_CONTACT, WideToUtf8(path).c_str());
    MessageBoxW(nullptr, Utf8ToWide(text).c_str(), L"Debug", MB_SYSTEMMODAL);
}

}  // namespace

int WriteCrashDump(EXCEPTION_POINTERS* crash) {
    // The process may be damaged, and a fault that left a filter would be handed to that filter again.
    RunGuarded([&] {
        const std::wstring path = DumpPath();
        WriteDump(path, crash);
        TellUser(path);
    });
    // Reached even if the guarded work crashed, so the caller's handler runs in any case.
    return EXCEPTION_EXECUTE_HANDLER;
}
