// Pictures on disk. Failures throw std::runtime_error.
#pragma once

#include <string>

#include "host/picture.h"

namespace standin {

// Any PNG, as 8-bit RGBA.
Picture LoadPng(const std::wstring& path);

// Float RGB in which white is 1, whatever the picture's depth.
void SavePfm(const std::wstring& path, const Picture& picture);

// 8-bit RGBA, whatever the picture's depth.
void SavePng(const std::wstring& path, const Picture& picture);

}  // namespace standin
