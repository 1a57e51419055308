// Making a system call misbehave for one loaded module only.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <span>

// Points one of the imports of `module` (null for the test program) at a function of ours.
template <typename Function>
void ReplaceImport(const wchar_t* module, const wchar_t* library, const char* name, Function* replacement) {
    const auto original = reinterpret_cast<uintptr_t>(GetProcAddress(GetModuleHandleW(library), name));
    auto* image = reinterpret_cast<std::byte*>(GetModuleHandleW(module));
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS64*>(image + reinterpret_cast<IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const IMAGE_DATA_DIRECTORY table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    const std::span imports(image + table.VirtualAddress, table.Size);  // not aligned, so searched as bytes
    const auto import = std::ranges::search(imports, std::as_bytes(std::span(&original, 1)));
    ASSERT_FALSE(import.empty()) << name;
    DWORD protection;
    ASSERT_TRUE(VirtualProtect(import.data(), import.size(), PAGE_READWRITE, &protection));
    std::ranges::copy(std::as_bytes(std::span(&replacement, 1)), import.begin());
}

// From now on the disk is full for `module`: only the first half of each write goes through.
inline void CutWritesShort(const wchar_t* module) {
    static const auto write = reinterpret_cast<decltype(&WriteFile)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "WriteFile")));
    ReplaceImport(
        module, L"kernel32.dll", "WriteFile",
        +[](HANDLE file, const void* bytes, DWORD count, DWORD* written, OVERLAPPED* overlapped) {
            return write(file, bytes, count / 2, written, overlapped);
        });
}
