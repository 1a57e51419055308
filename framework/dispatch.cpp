// How a KRObject turns window messages into virtual calls. After each of those calls the object may be
// gone, so whatever follows one asks a KRWeak first.
#include <windows.h>

#include <richedit.h>
#include <shellapi.h>

#include "framework/cursor.h"
#include "framework/dpi.h"
#include "framework/object.h"
#include "framework/system/text.h"

namespace {

constexpr int32_t kValuePerWheelUnit = 7;

bool IsMouseMessage(UINT message) {
    return message >= WM_MOUSEFIRST && message <= WM_MOUSEHWHEEL;
}

std::optional<KRInputEvent> ToInputEvent(KRObject* sender, UINT message, WPARAM wParam) {
    const auto code = static_cast<int32_t>(wParam);
    switch (message) {
    case WM_KEYDOWN: return KRInputEvent{sender, KRInputKind::KeyDown, code};
    case WM_KEYUP: return KRInputEvent{sender, KRInputKind::KeyUp, code};
    case WM_CHAR: return KRInputEvent{sender, KRInputKind::Char, code};
    case WM_MOUSELEAVE: return KRInputEvent{sender, KRInputKind::Leave, code};
    }
    if (!IsMouseMessage(message)) return std::nullopt;
    return KRInputEvent{sender, static_cast<KRInputKind>(message - WM_MOUSEFIRST),
                        GET_WHEEL_DELTA_WPARAM(wParam) * kValuePerWheelUnit};
}

std::string TakeFirstDroppedFile(HDROP drop) {
    wchar_t path[MAX_PATH] = L"";
    DragQueryFileW(drop, 0, path, std::size(path));
    DragFinish(drop);
    return WideToUtf8(path);
}

}  // namespace

LRESULT KRObject::HandleWithDefault(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = hwnd;
    const LRESULT result = HandleMessage(message, wParam, lParam);
    return (result == kNotHandled ? 0 : result) |
           (IsWindow(window) ? DefWindowProcW(window, message, wParam, lParam) : 0);
}

LRESULT KRObject::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!PassesInputHooks(message, wParam)) return kHandled;
    if (message == WM_MOUSEMOVE && !hovering) return HandleMouseEntry(wParam, lParam);
    if (IsMouseMessage(message)) return HandleMouse(static_cast<KRMouseKind>(message - WM_MOUSEFIRST));

    switch (message) {
    case WM_SIZE: HandleResize(); return kHandled;
    case WM_PAINT: HandlePaint(); return kHandled;
    case WM_ERASEBKGND: return kHandled;
    case WM_CAPTURECHANGED: OnCaptureLost(); return kHandled;
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_CHAR: return OnChar(static_cast<wchar_t>(wParam)) ? kNotHandled : kHandled;
    case WM_DROPFILES:
        return OnDropFile(TakeFirstDroppedFile(reinterpret_cast<HDROP>(wParam))) ? kHandled : kNotHandled;
    case WM_SETFOCUS: OnFocusGained(); break;
    case WM_KILLFOCUS: OnFocusLost(); break;
    case WM_NOTIFY: HandleNotification(*reinterpret_cast<const NMHDR*>(lParam)); break;
    case WM_ACTIVATE:
        if (wParam == WA_ACTIVE && !std::exchange(activatedOnce_, true)) OnFirstActivate();
        break;
    case WM_MOUSELEAVE:
        hovering = false;
        OnMouse(KRMouseKind::Leave);
        break;
    case WM_NCDESTROY:
        // The window goes with its parent's, and its handle may soon be somebody else's.
        destroyed = true;
        hwnd = nullptr;
        break;
    }
    return kNotHandled;
}

// False also when a hook has closed or deleted this object.
bool KRObject::PassesInputHooks(UINT message, WPARAM wParam) {
    std::optional<KRInputEvent> event = ToInputEvent(this, message, wParam);
    if (!event) return true;
    const KRWeak self(this);
    for (const auto& hook : std::vector<KRWeak<KRObject>>(inputHooks.rbegin(), inputHooks.rend())) {
        if (hook && hook->IsEnabled()) hook->OnInputHook(*event);
        if (!event->pass || !self || destroyed) return false;
    }
    return true;
}

// Drops the release of a press that began in another window.
bool KRObject::PassesClickFilter(KRMouseKind kind) {
    if (GetCapture()) return true;
    if (kind == KRMouseKind::LeftUp) return std::exchange(pressedInside_, false);
    if (IsLeftPress(kind)) pressedInside_ = true;
    if (kind == KRMouseKind::Leave) pressedInside_ = false;
    return true;
}

LRESULT KRObject::HandleMouseEntry(WPARAM wParam, LPARAM lParam) {
    const KRWeak self(this);
    SetCursorKind(KRCursor::Arrow);
    OnMouse(KRMouseKind::Enter);
    if (!self || destroyed) return kHandled;

    hovering = true;
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, hwnd, HOVER_DEFAULT};
    TrackMouseEvent(&tracking);
    HandleMessage(WM_MOUSEMOVE, wParam, lParam);
    return kNotHandled;
}

LRESULT KRObject::HandleMouse(KRMouseKind kind) {
    const KRWeak self(this);
    if (kind == KRMouseKind::LeftDown && GetFocus() != hwnd) ::SetFocus(hwnd);
    if (!self || destroyed) return kHandled;
    if (!PassesClickFilter(kind)) return kNotHandled;

    OnMouse(kind);
    if (self && !destroyed && mouseHandler && handlerTarget) {
        handlerTarget->lastSender = this;
        handlerTarget->lastSenderId = id;
        mouseHandler(handlerTarget.Get(), kind);
    }
    return kHandled;
}

void KRObject::HandlePaint() {
    const KRWeak self(this);
    if (!GetUpdateRect(hwnd, nullptr, /*bErase=*/TRUE)) return;
    {
        const DpiUnawareScope unaware;
        OnPaint();
    }
    if (self && hwnd) ValidateRect(hwnd, nullptr);
}

void KRObject::HandleResize() {
    const KRWeak self(this);
    InvalidateRect(hwnd, nullptr, /*bErase=*/TRUE);
    LayOut();
    if (self) OnSize();
}

void KRObject::HandleNotification(const NMHDR& header) {
    if (header.code != EN_REQUESTRESIZE) return;
    if (KRObject* sender = FromWindow(header.hwndFrom))
        sender->SetSize({sender->GetSize().width, reinterpret_cast<const REQRESIZE&>(header).rc.bottom});
}
