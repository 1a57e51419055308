// What the driver reads back: the screen and the clipboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "framework/system/owners.h"
#include "framework/system/text.h"
#include "tests/support/pictures.h"
#include "tests/support/ui_driver.h"

namespace ui {
namespace {

standin::Picture ReadScreen(POINT corner, SIZE size) {
    const HDC screen = GetDC(nullptr);
    const ScopeExit release([&] { ReleaseDC(nullptr, screen); });
    const BITMAPINFO topDown{{sizeof(BITMAPINFOHEADER), size.cx, -size.cy, /*planes*/ 1, /*bits*/ 32}};
    void* bits = nullptr;
    const Owned<HBITMAP, DeleteObject> bitmap(
        CreateDIBSection(screen, &topDown, DIB_RGB_COLORS, &bits, nullptr, 0));
    const Owned<HDC, DeleteDC> memory(CreateCompatibleDC(screen));
    SelectObject(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, size.cx, size.cy, screen, corner.x, corner.y, SRCCOPY);

    standin::Picture picture(size.cx, size.cy, 8);
    const auto* pixel = static_cast<const RGBQUAD*>(bits);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x, ++pixel)
            picture.Set(x, y, {1, pixel->rgbRed / 255.0f, pixel->rgbGreen / 255.0f, pixel->rgbBlue / 255.0f});
    }
    return picture;
}

standin::Picture ReadSettledScreen(POINT corner, SIZE size) {
    Settle();
    return Ask([&] {
        // Settle gives up on painting long before a few hundred windows are through.
        for (const HWND window : Descendants(nullptr))
            RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        // Wine hands what was painted to the screen when a look into the queue finds nothing.
        MSG none;
        PeekMessageW(&none, nullptr, WM_APP + 1, WM_APP + 1, PM_NOREMOVE);
        return ReadScreen(corner, size);
    });
}

SIZE ScreenSize() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void WithClipboard(const Action& action) {
    WaitFor("the clipboard", [&] {
        if (!OpenClipboard(nullptr)) return false;
        action();
        return CloseClipboard() != FALSE;
    });
}

}  // namespace

void Abort(std::string_view reason) {
    ADD_FAILURE() << reason;
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ranges::replace(test, '/', '_');
    KeepPicture("failed_" + test, ReadScreen({}, ScreenSize()));
    // The other thread is somewhere inside a modal loop, so there is no orderly way out.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    std::abort();
}

standin::Picture Screenshot(HWND window) {
    return ReadSettledScreen(Spot(window, 0, 0).onScreen, window ? ClientSize(window) : ScreenSize());
}

uint32_t PixelAt(Spot spot) {
    return ColorAt(ReadSettledScreen(spot.onScreen, {1, 1}), 0, 0);
}

uint32_t ColorAt(const standin::Picture& picture, int x, int y) {
    const auto byte = [](float channel) { return static_cast<uint32_t>(channel * 255 + 0.5f); };
    const PF_PixelFloat color = picture.At(x, y);
    return 0xFF000000 | byte(color.red) << 16 | byte(color.green) << 8 | byte(color.blue);
}

RECT InkBounds(const standin::Picture& picture, RECT area, uint32_t background) {
    RECT bounds{};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const RECT pixel{x, y, x + 1, y + 1};
            if (ColorAt(picture, x, y) != background) UnionRect(&bounds, &bounds, &pixel);
        }
    }
    return bounds;
}

std::string ClipboardText() {
    std::string text;
    WithClipboard([&] {
        const HANDLE block = GetClipboardData(CF_UNICODETEXT);
        if (!block) return;
        text = WideToUtf8(static_cast<const wchar_t*>(GlobalLock(block)));
        GlobalUnlock(block);
    });
    return text;
}

void SetClipboardText(std::string_view text) {
    const std::wstring wide = Utf8ToWide(text);
    WithClipboard([&] {
        const HGLOBAL block = GlobalAlloc(GHND, (wide.size() + 1) * sizeof(wchar_t));
        std::ranges::copy(wide, static_cast<wchar_t*>(GlobalLock(block)));
        GlobalUnlock(block);
        EmptyClipboard();
        SetClipboardData(CF_UNICODETEXT, block);
    });
}

}  // namespace ui
