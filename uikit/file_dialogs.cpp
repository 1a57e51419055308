#include "uikit/file_dialogs.h"

#include <windows.h>

#include <shobjidl.h>

#include <algorithm>

#include "framework/system/files.h"
#include "framework/system/owners.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "uikit/kr_exception.h"
#include "uikit/window.h"

namespace krsdk::ui {

namespace {

constexpr const char* file_setup_failed = "unable to setup the file dialog box";

ComPtr<IFileOpenDialog> create_dialog(const char* failure) {
    ComPtr<IFileOpenDialog> dialog;
    require(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)),
            failure);
    return dialog;
}

void set_up(IFileDialog& dialog, std::string_view title, FILEOPENDIALOGOPTIONS added, const char* failure) {
    FILEOPENDIALOGOPTIONS options = 0;
    require(dialog.GetOptions(&options), failure);
    require(dialog.SetOptions(options | added), failure);  // first, since it may bring a title of its own
    require(dialog.SetTitle(Utf8ToWide(title).c_str()), failure);
}

void set_filters(IFileDialog& dialog, std::span<const file_filter> filters) {
    std::vector<std::pair<std::wstring, std::wstring>> texts;
    for (const auto& [name, pattern] : filters) texts.emplace_back(Utf8ToWide(name), Utf8ToWide(pattern));
    std::vector<COMDLG_FILTERSPEC> types;
    for (const auto& [name, pattern] : texts) types.push_back({name.c_str(), pattern.c_str()});
    require(dialog.SetFileTypes(types.size(), types.data()), file_setup_failed);

    const std::wstring& first = texts.front().second;
    const size_t prefix = std::min(first.size(), std::wstring_view(L"*.").size());
    require(dialog.SetDefaultExtension(first.c_str() + prefix), file_setup_failed);
    require(dialog.SetFileTypeIndex(1), file_setup_failed);
}

HRESULT start_in(IFileDialog& dialog, const std::wstring& folder) {
    ComPtr<IShellItem> item;
    const HRESULT result = SHCreateItemFromParsingName(folder.c_str(), nullptr, IID_PPV_ARGS(&item));
    return FAILED(result) ? result : dialog.SetFolder(item.Get());
}

// False when the user cancels.
bool run(IFileDialog& dialog, const window* owner, const char* failure) {
    const HRESULT result = dialog.Show(owner ? owner->native().handle() : nullptr);
    if (result == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return false;
    require(result, failure);
    return true;
}

std::wstring path_of(IShellItem& item, const char* failure) {
    PWSTR name = nullptr;
    require(item.GetDisplayName(SIGDN_FILESYSPATH, &name), failure);
    std::wstring path = Owned<PWSTR, CoTaskMemFree>(name).get();
    std::ranges::replace(path, L'/', L'\\');
    return path;
}

path_list chosen_files(IFileOpenDialog& dialog) {
    constexpr const char* no_selection = "unable to retrieve the selection from the file dialog box";
    ComPtr<IShellItemArray> items;
    DWORD count = 0;
    require(dialog.GetResults(&items), no_selection);
    require(items->GetCount(&count), no_selection);
    path_list paths;
    for (DWORD index = 0; index < count; ++index) {
        ComPtr<IShellItem> item;
        require(items->GetItemAt(index, &item), "unable to retrieve an item from the file dialog box");
        paths.push_back(path_of(*item.Get(), "unable to retrieve a result from the file dialog box"));
    }
    return paths;
}

}  // namespace

path_list open_file_dialog(const window* owner, std::string_view title, std::span<const file_filter> filters,
                           std::string_view start, int32_t& filter_index) {
    filter_index = 0;
    const auto owned = create_dialog("unable to create the file \"open\" dialog box");
    IFileOpenDialog& dialog = *owned.Get();
    set_up(dialog, title, FOS_FORCEFILESYSTEM, file_setup_failed);
    if (!filters.empty()) set_filters(dialog, filters);
    if (const std::wstring path = ToWidePath(start); !path.empty()) {
        const bool is_folder = GetFileInfo(path).kind == FileKind::Folder;
        require(is_folder ? start_in(dialog, path) : dialog.SetFileName(path.c_str()), file_setup_failed);
    }
    if (!run(dialog, owner, "unable to display the file dialog box")) return {};

    path_list paths = chosen_files(dialog);
    UINT type = 0;
    require(dialog.GetFileTypeIndex(&type), "unable to retrieve the type index from the file dialog box");
    filter_index = static_cast<int32_t>(type) - 1;
    return paths;
}

path_list open_file_dialog(const window* owner, std::string_view title, std::span<const file_filter> filters,
                           std::string_view start) {
    int32_t ignored;
    return open_file_dialog(owner, title, filters, start, ignored);
}

std::wstring select_folder_dialog(const window* owner, std::string_view title, const std::wstring& start) {
    const auto owned = create_dialog("unable to create the folder \"select\" dialog box");
    IFileOpenDialog& dialog = *owned.Get();
    set_up(dialog, title, FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM,
           "unable to setup the folder \"select\" dialog box");
    if (!start.empty()) start_in(dialog, start);
    if (!run(dialog, owner, "unable to display the folder \"select\" dialog box")) return {};

    ComPtr<IShellItem> item;
    require(dialog.GetResult(&item),
            "unable to retrieve the selection from the folder \"select\" dialog box");
    return path_of(*item.Get(), "unable to retrieve a result from the folder \"select\" dialog box");
}

}  // namespace krsdk::ui
