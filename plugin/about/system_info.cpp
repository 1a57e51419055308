/*
 * Shows the system report as rows of label and value, and copies it as text. The machine's facts
 * are gathered once, on construction, and serve both painting and copying, whereas the GPU's state
 * is asked for anew each time.
 */
#include "plugin/about/system_info.h"

#include <tuple>

#include "editor/controls/system_button.h"
#include "editor/theme.h"
#include "framework/painter.h"
#include "framework/system/owners.h"
#include "framework/system/text.h"

namespace {

constexpr int32_t kFirstRowY = 10;
constexpr int32_t kRowHeight = 20;
constexpr int32_t kLabelWidth = 100;
constexpr int32_t kValueX = 105;

// CF_TEXT is in the system's ANSI code page. Null if there is no memory.
Owned<HGLOBAL, GlobalFree> ToClipboardBlock(std::string_view text) {
    const std::wstring wide = Utf8ToWide(text);
    const auto convert = [&](void* target, int size) {
        return WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, static_cast<char*>(target), size, nullptr,
                                   nullptr);
    };
    // Measures first: with no target the call returns the bytes needed, including the terminating
    // null, because the length is given as -1.
    const int size = convert(nullptr, 0);
    // The clipboard requires movable memory, which must be locked to get an address to write to.
    Owned<HGLOBAL, GlobalFree> block(GlobalAlloc(GMEM_MOVEABLE, size));
    void* bytes = block ? GlobalLock(block.get()) : nullptr;
    if (!bytes) return nullptr;
    convert(bytes, size);
    GlobalUnlock(block.get());
    return block;
}

void PutOnClipboard(std::string_view text) {
    if (!OpenClipboard(nullptr)) return;
    const ScopeExit close(CloseClipboard);
    EmptyClipboard();
    auto block = ToClipboardBlock(text);
    // On success the system owns the block and freeing it here would be wrong; on failure `block`
    // still frees it.
    if (block && SetClipboardData(CF_TEXT, block.get()))
        std::ignore = block.release();  // the clipboard's now
}

}  // namespace

SystemInfo::SystemInfo(KRObject* parent)
    : KRWindow(parent, {}, {450, 270}, "System Info"), machine_(MachineFacts::Gather()) {
    CreateChild<NBSystemButton>(this, KRPoint{185, 220}, KRSize{80, 35}, "COPY")
        ->SetMouseHandler<&SystemInfo::CopyToClipboard>(this);
    CenterOnParent();
}

void SystemInfo::OnPaint() {
    KRPainter painter(this);
    painter.Fill(theme::kReportSurface);
    int32_t y = kFirstRowY;
    // Rows start at 10, 30, 50 and so on. The ninth is at 170, above the button at 220; more rows
    // must keep clear of it.
    for (const auto& [label, value] : ReportRows(machine_, CurrentGpu())) {
        painter.DrawTextInRect(label, {0, y, kLabelWidth, 50}, theme::kReportLabelFont, theme::kDialogText,
                               KRAlign::Right);
        painter.DrawTextAt(value, {kValueX, y}, theme::kReportFont, theme::kDialogText);
        y += kRowHeight;
    }
}

void SystemInfo::CopyToClipboard(KRMouseKind kind) {
    if (IsLeftPress(kind)) PutOnClipboard(ReportText(machine_, CurrentGpu()));
}
