// A whole file, mapped into memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/system/owners.h"

namespace krsdk::ui {

enum class map_mode : int32_t { read, write, full_access };

class file_mapping {
public:
    bool is_open() const { return view_ != nullptr; }
    map_mode mode() const { return mode_; }
    std::span<uint8_t> bytes() const { return {static_cast<uint8_t*>(view_.get()), view_ ? size_ : 0}; }
    void unmap();

private:
    friend file_mapping read_whole_file(const std::wstring& path, map_mode mode, uint64_t size);

    uint64_t size_ = 0;
    map_mode mode_ = map_mode::read;
    ScopedHandle file_;
    ScopedHandle mapping_;
    Owned<void*, UnmapViewOfFile> view_;
};

// A size of 0 is the file's own. Any mode but `read` creates a missing file and lengthens a short one.
// The result is empty on failure, and for an empty file.
file_mapping read_whole_file(const std::wstring& path, map_mode mode = map_mode::read, uint64_t size = 0);

}  // namespace krsdk::ui
