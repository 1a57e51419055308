#include "uikit/clipboard.h"

#include <cstring>
#include <cwchar>

#include "framework/system/owners.h"

namespace krsdk::ui {

void write_clipboard(HWND owner, const std::wstring& text) {
    const size_t size = (text.size() + 1) * sizeof(wchar_t);
    Owned<HGLOBAL, GlobalFree> block(GlobalAlloc(GMEM_MOVEABLE, size));
    void* characters = GlobalLock(block.get());
    if (!characters) return;
    std::memcpy(characters, text.c_str(), size);
    GlobalUnlock(block.get());

    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    if (SetClipboardData(CF_UNICODETEXT, block.get())) block.release();  // the system's from here on
    CloseClipboard();
}

std::wstring read_clipboard(HWND owner) {
    if (!OpenClipboard(owner)) return {};
    const ScopeExit close([] { CloseClipboard(); });
    const HANDLE block = GetClipboardData(CF_UNICODETEXT);
    const auto* characters = static_cast<const wchar_t*>(block ? GlobalLock(block) : nullptr);
    if (!characters) return {};
    const ScopeExit unlock([&] { GlobalUnlock(block); });
    // Another program wrote the block, perhaps without a terminator.
    return {characters, wcsnlen(characters, GlobalSize(block) / sizeof(wchar_t))};
}

}  // namespace krsdk::ui
