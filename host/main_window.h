// The host's user interface, as far as a plug-in can tell: GDI+ and COM started, and a main window.
#pragma once

#include <windows.h>

namespace standin {

// Belongs to the thread that makes it. Throws std::runtime_error.
class MainWindow {
public:
    // Shown in the middle of the screen.
    MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    ~MainWindow();

    HWND Handle() const { return window_; }

private:
    HWND window_;
    HRESULT comResult_;
    ULONG_PTR gdiplusToken_ = 0;
};

}  // namespace standin
