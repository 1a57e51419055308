// The editor's text box, which leaves the meaning of keys and of losing the focus to whoever shows it.
#pragma once

#include <string_view>

#include "framework/text_control.h"

constexpr wchar_t kEnterChar = L'\r';
constexpr wchar_t kEscapeChar = 27;

// Either call may delete the box.
class NBTextClient {
public:
    // Before the box has the character. False consumes it.
    virtual bool OnTextChar(wchar_t character) = 0;
    virtual void OnTextFocusLost() {}

protected:
    ~NBTextClient() = default;
};

class NBTextControl : public KRTextControl {
public:
    NBTextControl(KRObject* parent, NBTextClient* client, KRPoint position, KRSize size,
                  std::string_view text, int maxLength)
        : KRTextControl(parent, position, size, text), client_(client) {
        LimitText(maxLength);
    }

    bool OnChar(wchar_t character) override { return client_->OnTextChar(character); }
    void OnFocusLost() override { client_->OnTextFocusLost(); }

private:
    NBTextClient* const client_;
};
