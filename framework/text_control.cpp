#include "framework/text_control.h"

#include "framework/cursor.h"
#include "framework/gdiplus.h"
#include "framework/native_window.h"
#include "framework/system/text.h"

namespace {

HFONT CreateEditFont(HWND window) {
    Gdiplus::Graphics graphics(window);
    const Gdiplus::Font font(L"Verdana", 11, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    LOGFONTW description;
    if (font.GetLogFontW(&graphics, &description) != Gdiplus::Ok) return nullptr;
    return CreateFontIndirectW(&description);
}

// The window's class has it too, for the last messages, which come once the object is gone.
WNDPROC ClassProc(HWND window) {
    return reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC));
}

// The keys that dialog navigation would otherwise take.
bool IsWantedKey(WPARAM key) {
    return key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE || key == VK_OEM_PERIOD;
}

}  // namespace

KRTextControl::KRTextControl(KRObject* parent, KRPoint position, KRSize size, std::string_view text)
    : KRPanel(parent) {
    Attach(CreateWindowDpiUnaware({.className = L"Edit",
                                   .title = Utf8ToWide(text).c_str(),
                                   .style = WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL,
                                   .bounds = KRRect::At(position, size),
                                   .parent = parent ? parent->hwnd : nullptr}));
    if (!hwnd) return;
    font_.reset(CreateEditFont(hwnd));
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    editProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
    KRObject::Show(true);
}

std::string KRTextControl::GetText() const {
    std::wstring text(GetWindowTextLengthW(hwnd) + 1, L'\0');
    text.resize(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size())));
    return WideToUtf8(text);
}

void KRTextControl::SetText(std::string_view text) {
    SetWindowTextW(hwnd, Utf8ToWide(text).c_str());
}

void KRTextControl::LimitText(int length) {
    SendMessageW(hwnd, EM_LIMITTEXT, length, 0);
}

void KRTextControl::SelectAll() {
    SendMessageW(hwnd, EM_SETSEL, 0, -1);
}

LRESULT KRTextControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const attached = static_cast<KRTextControl*>(FromWindow(window));
    const KRWeak<KRObject> control(attached);
    // Taken now, since a handler may delete the object.
    const WNDPROC editProc = attached ? attached->editProc_ : ClassProc(window);
    const auto passOn = [&] {
        return editProc ? CallWindowProcW(editProc, window, message, wParam, lParam) : 0;
    };
    if (message == WM_CHAR) {
        if (control && control->HandleMessage(message, wParam, lParam) == kHandled) return 0;
        return passOn();
    }

    const LRESULT result = passOn();
    if (!control || control->destroyed) return result;
    if (message == WM_MOUSELEAVE) SetCursorKind(KRCursor::Arrow);
    if (control->HandleMessage(message, wParam, lParam) == kHandled) return 0;
    return message == WM_GETDLGCODE && IsWantedKey(wParam) ? result | DLGC_WANTALLKEYS : result;
}
