// Stands in for a user who closes every message box.
#pragma once

#include <windows.h>

namespace standin {

// While it lives, the boxes of its thread close as they open, and their texts go to the host's messages.
class MessageBoxCloser {
public:
    MessageBoxCloser();
    MessageBoxCloser(const MessageBoxCloser&) = delete;
    MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;
    ~MessageBoxCloser() { UnhookWindowsHookEx(hook_); }

private:
    HHOOK hook_;
};

}  // namespace standin
