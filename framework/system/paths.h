// Paths as text. UTF-8 paths inside the system use forward slashes; UTF-16 paths, which are for
// Windows calls, use backslashes.
#pragma once

#include <string>
#include <string_view>

// Single forward slashes throughout, but for the leading pair of a network path.
void NormalizePath(std::string& path);

// Normalised, then with backslashes. Null gives an empty path.
std::string ToNativePath(const char* path);

std::wstring ToWidePath(std::string_view path);

std::wstring JoinPath(std::wstring_view first, std::wstring_view second);

// Empty when the path has only one part.
std::wstring ParentPath(std::wstring_view path);

// Whether `name` is exactly one name that Windows takes for a file or folder and leaves as it is.
// Every typed name passes this before it becomes part of a path.
bool IsValidFileName(std::string_view name);
