// Pictures on disk. Failures throw std::runtime_error.
#pragma once

#include <string>

#include "host/picture.h"

namespace standin {

// 8-bit RGBA, whatever the picture's depth.
void SavePng(const std::wstring& path, const Picture& picture);

}  // namespace standin
