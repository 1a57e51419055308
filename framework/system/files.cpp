#include "framework/system/files.h"

#include <windows.h>

#include <direct.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>
#include <cerrno>

#include "framework/system/clock.h"
#include "framework/system/owners.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"

namespace {

FileKind KindOf(DWORD attributes) {
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? FileKind::Folder : FileKind::File;
}

bool MakeFolder(const std::wstring& path) {
    return _wmkdir(path.c_str()) == 0 || errno == EEXIST;
}

ScopedHandle Open(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition) {
    return ScopedHandle(NullIfInvalid(
        CreateFileW(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

bool WriteToDisk(const std::wstring& path, std::span<const uint8_t> bytes) {
    const ScopedHandle file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    DWORD written = 0;
    return file && WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size() && FlushFileBuffers(file.get());
}

std::wstring KnownDocumentsFolder() {
    wchar_t folder[MAX_PATH];
    return SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder)) ? folder
                                                                                                     : L"";
}

std::optional<std::wstring> ReadMakersValue(const std::wstring& name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Korvane", 0, KEY_READ | KEY_WOW64_64KEY, &opened) !=
        ERROR_SUCCESS)
        return {};
    const Owned<HKEY, RegCloseKey> key(opened);
    wchar_t value[250] = {};
    DWORD size = sizeof value;
    if (SHRegGetValueW(key.get(), nullptr, name.c_str(), SRRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return {};
    return std::wstring(value, std::ranges::find(value, L'\0'));
}

std::optional<std::wstring> ReadEnvironment(const std::wstring& name) {
    wchar_t value[500];
    const DWORD length = name.empty() ? 0 : GetEnvironmentVariableW(name.c_str(), value, std::size(value));
    if (length == 0 || length >= std::size(value)) return {};
    return std::wstring(value, length);
}

}  // namespace

FileInfo GetFileInfo(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {.path = path};
    return {.exists = true,
            .size = uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow,
            .created = ToUnixSeconds(data.ftCreationTime),
            .modified = ToUnixSeconds(data.ftLastWriteTime),
            .kind = KindOf(data.dwFileAttributes),
            .path = path};
}

std::vector<FolderEntry> ListFolder(std::wstring_view folder) {
    WIN32_FIND_DATAW found;
    const Owned<HANDLE, FindClose> search(
        NullIfInvalid(FindFirstFileW(JoinPath(folder, L"*.*").c_str(), &found)));
    std::vector<FolderEntry> entries;
    for (bool more = search != nullptr; more; more = FindNextFileW(search.get(), &found)) {
        std::string name = WideToUtf8(found.cFileName);
        if (name != "." && name != "..") entries.push_back({std::move(name), KindOf(found.dwFileAttributes)});
    }
    return entries;
}

bool CreateDirectories(const std::wstring& path) {
    if (path.empty()) return false;
    if (MakeFolder(path)) return true;
    return errno == ENOENT && CreateDirectories(ParentPath(path)) && MakeFolder(path);
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path, uint32_t maxSize) {
    const ScopedHandle file =
        Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > maxSize) return {};
    std::vector<uint8_t> bytes(size.LowPart);
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr) || read != size.LowPart) return {};
    return bytes;
}

bool WriteWholeFile(const std::wstring& path, std::span<const uint8_t> bytes) {
    // The draft's name has nothing of the file's own, so that no scan for an extension lists it.
    const std::string name = FormatText("~%lx-%lx.tmp", GetCurrentProcessId(), GetCurrentThreadId());
    const std::wstring draft = JoinPath(ParentPath(path), Utf8ToWide(name));
    if (WriteToDisk(draft, bytes) && MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    DeleteFileW(draft.c_str());
    return false;
}

std::wstring GetDocumentsPath() {
    std::wstring folder = KnownDocumentsFolder();
    std::ranges::replace(folder, L'/', L'\\');
    return folder;
}

std::wstring FindDataRoot(std::string_view registryValue, std::string_view environmentVariable) {
    if (auto folder = ReadMakersValue(Utf8ToWide(registryValue))) return *folder;
    if (auto folder = ReadEnvironment(Utf8ToWide(environmentVariable))) return *folder;
    return KnownDocumentsFolder();
}
