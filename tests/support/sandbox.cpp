/*
 * Gives a test program its surroundings: main prepares the process and the registry, and the
 * helpers turn relative names into paths, write and read files there and set the data folder. The
 * environment variable that main insists on is also the root of BuildPath. A crash ends the
 * process with a stack on standard output.
 */
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"

namespace {

constexpr wchar_t kBuildVariable[] = L"NIMBREL_TEST_BUILD";
constexpr wchar_t kMakersKey[] = L"SOFTWARE\\Korvane";

// Prints the stack as module + offset, which llvm-symbolizer --relative-address turns into lines.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
    std::printf("crashed with 0x%08lX at\n", crash->ExceptionRecord->ExceptionCode);
    void* frames[32];
    for (void* frame : std::span(frames, CaptureStackBackTrace(0, std::size(frames), frames, nullptr))) {
        HMODULE module = nullptr;
        char name[MAX_PATH] = "?";
        // The flag makes the call take an address in place of a name. For code outside any module
        // the handle stays null, so "?" and the absolute address are printed.
        if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<char*>(frame), &module))
            GetModuleFileNameA(module, name, sizeof name);
        std::printf("  %s 0x%llx\n", name,
                    reinterpret_cast<uintptr_t>(frame) - reinterpret_cast<uintptr_t>(module));
    }
    std::fflush(stdout);
    // Ends the process without running exit handlers, which might fault again in a damaged
    // process; hence the flush before it.
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

std::string TestPath(std::string_view relative) {
    wchar_t temporary[MAX_PATH];
    GetTempPathW(std::size(temporary), temporary);
    std::string path = WideToUtf8(temporary) + "data/" + std::string(relative);
    NormalizePath(path);
    return path;
}

std::wstring BuildPath(std::string_view relative) {
    return JoinPath(ToWidePath(WideToUtf8(_wgetenv(kBuildVariable))), ToWidePath(relative));
}

void PutFile(std::string_view path, std::string_view content) {
    // A failed assertion only leaves this function; the calling test goes on, marked as failed.
    ASSERT_TRUE(CreateDirectories(ParentPath(ToWidePath(path))));
    ASSERT_TRUE(
        WriteWholeFile(ToWidePath(path), {reinterpret_cast<const uint8_t*>(content.data()), content.size()}));
}

std::string FileContent(std::string_view path) {
    const auto bytes = ReadWholeFile(ToWidePath(path), UINT32_MAX);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

void SetDataRoot(std::wstring_view folder) {
    // A view need not end in a null, which the registry string must have. The size is in bytes and
    // counts it: 4 characters make 10.
    const std::wstring value(folder);
    ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, kMakersKey, L"NimbrelDataPath", REG_SZ, value.c_str(),
                              (value.size() + 1) * sizeof(wchar_t)),
              ERROR_SUCCESS);
}

void RaiseAccessViolation() {
    // An aligned address in the first page, which is never mapped. Both volatiles keep the
    // compiler from reasoning the write away.
    volatile int* volatile stray = reinterpret_cast<int*>(alignof(int));
    *stray = 0;
}

int main(int argc, char** argv) {
    // Tests overwrite the registry and the Documents folder, so they run nowhere but in their seat.
    if (!_wgetenv(kBuildVariable)) {
        std::puts("Run the tests with ./run test.");
        return EXIT_FAILURE;
    }
    // Unbuffered, so that what was printed survives a sudden end of the process.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    SetUnhandledExceptionFilter(ReportCrash);
    // Clears what an earlier program left, before any test can read it.
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kMakersKey);
    CreateDirectories(ToWidePath(TestPath()));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
