// Files and folders. Paths are UTF-16 with backslashes; failures show in the results only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class FileKind : int32_t { File, Folder, Missing };

struct FileInfo {
    bool exists = false;
    uint64_t size = 0;
    int64_t created = 0;  // seconds since 1970 UTC
    int64_t modified = 0;
    FileKind kind = FileKind::Missing;
    std::wstring path;
};

FileInfo GetFileInfo(const std::wstring& path);

struct FolderEntry {
    std::string name;  // UTF-8
    FileKind kind;
};

// In the file system's order, without "." and "..". Empty for a folder that cannot be read.
std::vector<FolderEntry> ListFolder(std::wstring_view folder);

// Makes the folder and its missing parents. Whatever already has the folder's name counts as made.
bool CreateDirectories(const std::wstring& path);

// Nothing for a file that cannot be read whole or is larger than `maxSize`.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path, uint32_t maxSize);

// Writes beside the file and only then replaces it: a failure leaves the folder as it was.
[[nodiscard]] bool WriteWholeFile(const std::wstring& path, std::span<const uint8_t> bytes);

// Empty when there is none.
std::wstring GetDocumentsPath();

// The first there is of: the maker's registry value, the environment variable, the Documents folder.
std::wstring FindDataRoot(std::string_view registryValue, std::string_view environmentVariable);
