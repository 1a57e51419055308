#include "uikit/file_mapping.h"

namespace krsdk::ui {

namespace {

DWORD view_access(map_mode mode) {
    if (mode == map_mode::read) return FILE_MAP_READ;
    return mode == map_mode::write ? FILE_MAP_WRITE : FILE_MAP_ALL_ACCESS;
}

uint64_t size_of(HANDLE file) {
    LARGE_INTEGER size;
    return GetFileSizeEx(file, &size) ? size.QuadPart : 0;
}

}  // namespace

void file_mapping::unmap() {
    view_.reset();
    mapping_.reset();
    *this = {};
}

file_mapping read_whole_file(const std::wstring& path, map_mode mode, uint64_t size) {
    const bool reading = mode == map_mode::read;
    file_mapping result;
    result.mode_ = mode;
    result.file_.reset(NullIfInvalid(
        CreateFileW(path.c_str(), GENERIC_READ | (reading ? 0 : GENERIC_WRITE), FILE_SHARE_READ, nullptr,
                    reading ? OPEN_EXISTING : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (!result.file_) return {};

    result.size_ = size > 0 ? size : size_of(result.file_.get());
    result.mapping_.reset(CreateFileMappingW(result.file_.get(), nullptr,
                                             reading ? PAGE_READONLY : PAGE_READWRITE, result.size_ >> 32,
                                             static_cast<DWORD>(result.size_), nullptr));
    if (!result.mapping_ || result.size_ == 0) return {};

    result.view_.reset(MapViewOfFile(result.mapping_.get(), view_access(mode), 0, 0, result.size_));
    return result.view_ ? std::move(result) : file_mapping{};
}

}  // namespace krsdk::ui
