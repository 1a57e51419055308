// Entry points of the system that are looked up when they are first needed, not when the module loads.
#pragma once

#include <windows.h>

#include <bit>

namespace krsdk::ui {

// Null when the system has no such function. The library stays loaded.
template <typename Function>
Function system_function(const wchar_t* library, const char* name) {
    const HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? std::bit_cast<Function>(GetProcAddress(module, name)) : nullptr;
}

}  // namespace krsdk::ui
