// A single line of typed text: the system's Edit control as a panel.
#pragma once

#include <string>
#include <string_view>

#include "framework/panel.h"
#include "framework/system/owners.h"

// OnChar sees each character before the Edit control does, Enter, Escape and Tab among them.
class KRTextControl : public KRPanel {
public:
    KRTextControl(KRObject* parent, KRPoint position, KRSize size, std::string_view text = "");

    std::string GetText() const;
    void SetText(std::string_view text);
    // The most UTF-16 units that the user can enter.
    void LimitText(int length);
    void SelectAll();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC editProc_ = nullptr;  // the window's procedure before ours, and whoever subclassed it first
    Owned<HFONT, DeleteObject> font_;
};
