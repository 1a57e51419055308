#include "framework/folder_picker.h"

#include <shlobj.h>

#include "framework/object.h"
#include "framework/system/owners.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"

namespace {

int CALLBACK BrowseFolderCallback(HWND picker, UINT notification, LPARAM /*detail*/, LPARAM startFolder) {
    if (notification == BFFM_INITIALIZED)
        SendMessageW(picker, BFFM_SETSELECTIONW, /*a path, not an item list*/ TRUE, startFolder);
    return 0;
}

}  // namespace

std::string BrowseForFolder(const KRObject* owner, const std::string& startFolder) {
    const std::wstring start = Utf8ToWide(ToNativePath(startFolder.c_str()));
    BROWSEINFOW request{
        .hwndOwner = owner ? owner->hwnd : nullptr,
        .lpszTitle = L"Select Presets Path",
        .ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_EDITBOX | BIF_NEWDIALOGSTYLE,
        .lpfn = BrowseFolderCallback,
        .lParam = reinterpret_cast<LPARAM>(start.c_str()),
    };
    const Owned<ITEMIDLIST*, CoTaskMemFree> choice(SHBrowseForFolderW(&request));
    wchar_t chosen[MAX_PATH];
    if (!choice || !SHGetPathFromIDListW(choice.get(), chosen)) return "";
    std::string path = WideToUtf8(chosen);
    NormalizePath(path);
    return path;
}
