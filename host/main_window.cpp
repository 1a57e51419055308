/*
 * Opens a centred main window and starts COM and GDI+ on the calling thread; the destructor undoes
 * it. The window comes first: if it fails, the constructor throws before there is anything else to
 * undo.
 */
#include "host/main_window.h"

#include <ole2.h>

#include <gdiplus.h>

#include <stdexcept>

namespace standin {
namespace {

constexpr SIZE kSize{1280, 860};

HWND CreateCenteredWindow() {
    const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW,
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)),
                                .lpszClassName = L"StandInHost"};
    // A second registration of the class fails, which does no harm, as CreateWindowW still finds
    // the name.
    RegisterClassW(&windowClass);
    // On a screen of 1920 by 1080 the corner lands at 320, 110.
    return CreateWindowW(
        windowClass.lpszClassName, L"Stand-in Host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
        (GetSystemMetrics(SM_CXSCREEN) - kSize.cx) / 2, (GetSystemMetrics(SM_CYSCREEN) - kSize.cy) / 2,
        kSize.cx, kSize.cy, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

MainWindow::MainWindow() : window_(CreateCenteredWindow()) {
    if (!window_) throw std::runtime_error("cannot open a window on this display");
    UpdateWindow(window_);
    comResult_ = OleInitialize(nullptr);
    const Gdiplus::GdiplusStartupInput defaults;
    Gdiplus::GdiplusStartup(&gdiplusToken_, &defaults, nullptr);
}

MainWindow::~MainWindow() {
    DestroyWindow(window_);
    Gdiplus::GdiplusShutdown(gdiplusToken_);
    // S_FALSE, for COM already started on this thread, counts as success and needs its own
    // OleUninitialize.
    if (SUCCEEDED(comResult_)) OleUninitialize();
}

}  // namespace standin
