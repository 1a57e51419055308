// A plug-in module, loaded as the host loads one: its property resource names the entry function.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "hostapi/effect.h"

namespace standin {

class Module {
public:
    // Throws std::runtime_error for a file that is no effect plug-in.
    explicit Module(const std::wstring& path);

    PF_EntryPoint Entry() const { return entry_; }
    std::string Name() const { return CountedText("name"); }
    std::string MatchName() const { return CountedText("eMNA"); }

    // The whole resource, and a 32-bit property of it by its four-letter key.
    std::string_view Resource() const { return resource_; }
    uint32_t Number(const std::string& key) const;

private:
    struct Unload {
        void operator()(HMODULE library) const { FreeLibrary(library); }
    };

    void ReadProperties();
    std::string_view Property(const std::string& key) const;
    std::string CountedText(const std::string& key) const;

    std::unique_ptr<std::remove_pointer_t<HMODULE>, Unload> library_;
    std::string_view resource_;
    std::map<std::string, std::string_view> properties_;
    PF_EntryPoint entry_ = nullptr;
};

}  // namespace standin
