// What every test may count on: a process, a display and a clipboard of its own, empty Documents and
// temporary folders, and no key of ours in the registry.
#pragma once

#include <string>
#include <string_view>

// A path below the test's empty data folder, in UTF-8 with forward slashes.
std::string TestPath(std::string_view relative = "");

// A path below build/, such as "checked/Nimbrel.aex". Pictures to look at go into "pictures".
std::wstring BuildPath(std::string_view relative);

// Creates the file and the folders above it.
void PutFile(std::string_view path, std::string_view content);
// Empty for a missing file.
std::string FileContent(std::string_view path);

// Sets the registry value "NimbrelDataPath".
void SetDataRoot(std::wstring_view folder);

// Faults as a stray pointer does.
void RaiseAccessViolation();
