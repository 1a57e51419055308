// The shell's dialogs for choosing a file or a folder. A cancelled dialog gives an empty result; a failure
// throws kr_exception.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "uikit/event_ids.h"

namespace krsdk::ui {

class window;

struct file_filter {
    std::string name;
    std::string pattern;  // such as "*.png"; that of the first filter gives the default extension
};

// `start` is the folder to open in, or else the file name to propose. The index counts from 0.
path_list open_file_dialog(const window* owner, std::string_view title, std::span<const file_filter> filters,
                           std::string_view start, int32_t& filter_index);
path_list open_file_dialog(const window* owner, std::string_view title, std::span<const file_filter> filters,
                           std::string_view start);

std::wstring select_folder_dialog(const window* owner, std::string_view title, const std::wstring& start);

}  // namespace krsdk::ui
