#include "framework/panel.h"

#include "framework/dpi.h"
#include "framework/native_window.h"

namespace {

constexpr wchar_t kClassName[] = L"KRPANEL";

}  // namespace

KRPanel::KRPanel(KRObject* parent, KRPoint position, KRSize size) : KRObject(parent) {
    [[maybe_unused]] static const ATOM registered =
        RegisterWindowClass(kClassName, CS_DBLCLKS | CS_CLASSDC, WindowProc);
    Attach(CreateWindowDpiUnaware({.className = kClassName,
                                   .style = WS_CHILD | WS_CLIPCHILDREN,
                                   .bounds = KRRect::At(position, size),
                                   .parent = parent ? parent->hwnd : nullptr}));
    KRObject::Show(true);
    // That painted a bare KRPanel, since the derived class does not exist yet.
    Repaint();
}

KRPoint KRPanel::GetPosition() const {
    if (!hwnd) return {};
    const DpiUnawareScope unaware;
    const KRPoint onScreen = GetScreenBounds(hwnd).Position();
    return parent ? onScreen - parent->ToScreen({}) : onScreen;
}

void KRPanel::SetPosition(KRPoint position) {
    if (position != GetPosition()) MoveTo(KRRect::At(position, GetSize()));
}

KRSize KRPanel::GetSize() const {
    const DpiUnawareScope unaware;
    return GetClientSize(hwnd);
}

void KRPanel::SetSize(KRSize size) {
    if (size != GetSize()) MoveTo(KRRect::At(GetPosition(), size));
}

void KRPanel::MoveTo(KRRect bounds) {
    const DpiUnawareScope unaware;
    MoveAndUpdate(hwnd, bounds);
}

LRESULT KRPanel::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* panel = static_cast<KRPanel*>(FromWindow(window));
    if (!panel) return DefWindowProcW(window, message, wParam, lParam);
    if (message != WM_MOUSEWHEEL) return panel->HandleWithDefault(message, wParam, lParam);
    // The default procedure would hand the wheel on to the parent.
    if (panel->HandleMessage(message, wParam, lParam) == kHandled) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}
