/*
 * Hooks the calling thread's window messages, so that a dialog is read and dismissed with OK as
 * soon as it has been initialised.
 */
#include "host/message_boxes.h"

#include <filesystem>

#include "host/host.h"

namespace standin {
namespace {

std::string TextOf(HWND box) {
    std::wstring text;
    for (HWND label = nullptr; (label = FindWindowExW(box, label, L"Static", nullptr));) {
        wchar_t part[1024];
        // The count leaves out the terminator, and a label's text is cut at 1023 characters.
        text.append(part, GetWindowTextW(label, part, std::size(part)));
    }
    return std::filesystem::path(text).string();
}

LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    // Only with HC_ACTION may the message be read, hence the order of the tests. This kind of hook
    // runs after the window procedure, so the box has finished its own setup by now.
    if (code != HC_ACTION || message->message != WM_INITDIALOG)
        return CallNextHookEx(nullptr, code, wParam, lParam);
    TheHost().AddMessage(TextOf(message->hwnd));
    EndDialog(message->hwnd, IDOK);
    return 0;
}

}  // namespace

MessageBoxCloser::MessageBoxCloser()
    : hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId())) {}

}  // namespace standin
