/*
 * Loads the plug-in's library, splits its property resource into a map from key to bytes, and
 * looks up the entry function that one of the properties names. The parser works on a string_view
 * that Take shortens from the front, so each read moves on to the next field, and a resource that
 * ends too soon throws. The map's values point into the loaded library and hold only as long as it
 * does.
 */
#include "host/module.h"

#include <cstring>
#include <stdexcept>

namespace standin {
namespace {

constexpr int kPropertyResourceId = 16000;

std::string_view Take(std::string_view& data, size_t count) {
    if (count > data.size()) throw std::runtime_error("the plug-in's property resource is cut off");
    const std::string_view taken = data.substr(0, count);
    data.remove_prefix(count);
    return taken;
}

uint32_t TakeNumber(std::string_view& data) {
    uint32_t number;
    // Copied bytewise because the fields need not be aligned: the first number starts at offset 6.
    std::memcpy(&number, Take(data, sizeof number).data(), sizeof number);
    return number;
}

// Four-letter codes are stored backwards.
std::string TakeCode(std::string_view& data) {
    const std::string_view code = Take(data, 4);
    return {code.rbegin(), code.rend()};
}

}  // namespace

Module::Module(const std::wstring& path) : library_(LoadLibraryW(path.c_str())) {
    if (!library_) throw std::runtime_error("the plug-in could not be loaded");
    ReadProperties();
    // The copy supplies the terminator that GetProcAddress needs and that a view does not promise.
    const std::string entryName(Property("8664"));
    entry_ = reinterpret_cast<PF_EntryPoint>(
        reinterpret_cast<void*>(GetProcAddress(library_.get(), entryName.c_str())));
    if (!entry_) throw std::runtime_error("the plug-in does not export its entry function");
}

uint32_t Module::Number(const std::string& key) const {
    std::string_view data = Property(key);
    return TakeNumber(data);
}

void Module::ReadProperties() {
    const HRSRC found = FindResourceW(library_.get(), MAKEINTRESOURCEW(kPropertyResourceId), L"PIPL");
    if (!found) throw std::runtime_error("the plug-in has no property resource");
    resource_ = {static_cast<const char*>(LockResource(LoadResource(library_.get(), found))),
                 SizeofResource(library_.get(), found)};

    std::string_view data = resource_;
    Take(data, sizeof(int16_t) + sizeof(int32_t));  // the resource's version, and a zero
    for (uint32_t left = TakeNumber(data); left > 0; --left) {
        TakeCode(data);  // the vendor
        const std::string key = TakeCode(data);
        TakeNumber(data);  // a zero
        const uint32_t length = TakeNumber(data);
        properties_[key] = Take(data, length);
        // Skips the padding up to a multiple of four: for a length of 5 the unsigned -5 % 4 is 3,
        // and a length of 8 skips nothing.
        Take(data, -length % 4);
    }
}

std::string_view Module::Property(const std::string& key) const {
    const auto found = properties_.find(key);
    if (found == properties_.end()) throw std::runtime_error("the plug-in lacks the property " + key);
    return found->second;
}

std::string Module::CountedText(const std::string& key) const {
    std::string_view data = Property(key);
    // Unsigned, so that a length above 127 does not turn negative.
    const uint8_t length = Take(data, 1).front();
    return std::string(Take(data, length));
}

}  // namespace standin
