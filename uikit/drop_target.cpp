#include "uikit/drop_target.h"

#include <shellapi.h>

#include <algorithm>
#include <utility>

#include "uikit/window.h"

namespace krsdk::ui {

namespace {

// Without folders, and without what cannot be read.
path_list files_in(HDROP dropped) {
    constexpr UINT how_many = 0xFFFFFFFF;
    path_list files;
    for (UINT index = 0, count = DragQueryFileW(dropped, how_many, nullptr, 0); index < count; ++index) {
        std::wstring path(DragQueryFileW(dropped, index, nullptr, 0), L'\0');
        DragQueryFileW(dropped, index, path.data(), path.size() + 1);
        if (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) continue;  // failure sets every bit
        std::ranges::replace(path, L'/', L'\\');
        files.push_back(std::move(path));
    }
    return files;
}

}  // namespace

native_drop_target::~native_drop_target() {
    revoke();
    if (SUCCEEDED(ole_result_)) OleUninitialize();
}

void native_drop_target::register_for(HWND handle) {
    if (registered_) return;
    registered_ = handle;
    CoLockObjectExternal(this, /*lock=*/TRUE, /*last unlock releases=*/FALSE);
    RegisterDragDrop(handle, this);
}

void native_drop_target::revoke() {
    if (!registered_) return;
    RevokeDragDrop(std::exchange(registered_, nullptr));
    CoLockObjectExternal(this, /*lock=*/FALSE, /*last unlock releases=*/TRUE);
}

HRESULT WINAPI native_drop_target::QueryInterface(REFIID wanted, void** result) {
    *result = wanted == IID_IUnknown || wanted == IID_IDropTarget ? this : nullptr;
    if (!*result) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

HRESULT WINAPI native_drop_target::DragOver(DWORD, POINTL, DWORD* effect) {
    const bool accepted = window_.wants_at_cursor(event_id::files_dropped);
    *effect = accepted ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
    window_.route_event(event_id::files_dropped, {}, accepted ? drag_kind::over : drag_kind::left);
    return S_OK;
}

HRESULT WINAPI native_drop_target::Drop(IDataObject* data, DWORD, POINTL, DWORD*) {
    FORMATETC format{
        .cfFormat = CF_HDROP, .dwAspect = DVASPECT_CONTENT, .lindex = -1, .tymed = TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(data->GetData(&format, &medium))) return E_FAIL;
    const path_list files = files_in(static_cast<HDROP>(medium.hGlobal));
    ReleaseStgMedium(&medium);
    window_.route_event(event_id::files_dropped, &files, drag_kind::drop);
    return S_OK;
}

}  // namespace krsdk::ui
