// Turns files dragged over a window into `files_dropped` events.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <atomic>

namespace krsdk::ui {

class window;

// Part of its native window, which holds the first reference: no Release ever deletes it.
class native_drop_target final : public IDropTarget {
public:
    explicit native_drop_target(window& served) : ole_result_(OleInitialize(nullptr)), window_(served) {}
    ~native_drop_target();

    void register_for(HWND handle);
    void revoke();

    HRESULT WINAPI QueryInterface(REFIID wanted, void** result) override;
    ULONG WINAPI AddRef() override { return ++references_; }
    ULONG WINAPI Release() override { return --references_; }
    HRESULT WINAPI DragEnter(IDataObject*, DWORD, POINTL, DWORD*) override { return S_OK; }
    HRESULT WINAPI DragOver(DWORD keys, POINTL position, DWORD* effect) override;
    HRESULT WINAPI DragLeave() override { return S_OK; }
    HRESULT WINAPI Drop(IDataObject* data, DWORD keys, POINTL position, DWORD* effect) override;

private:
    HRESULT ole_result_;
    window& window_;
    HWND registered_ = nullptr;
    std::atomic<ULONG> references_ = 1;
};

}  // namespace krsdk::ui
