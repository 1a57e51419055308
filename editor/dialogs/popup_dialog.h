// The editor's message box.
#pragma once

#include <string>
#include <string_view>

#include "framework/window.h"

enum class PopupButtons {
    Ok,
    YesNo,
    YesCancelNo,  // "YES (CANCEL)" and "NO", for the question whether to cancel
};

// Its result is kOk for OK, YES and Enter, and kCancel for NO and Escape.
class NBPopupDialog : public KRWindow {
public:
    NBPopupDialog(KRObject* parent, std::string_view title, std::string_view message, PopupButtons buttons);

private:
    KRSizer BuildButtonRow(PopupButtons buttons);
    void OnPaint() override;
    bool OnChar(wchar_t character) override;
    void OnButton(KRMouseKind kind);

    std::string message_;
};

void ShowMessage(KRObject* parent, std::string_view title, std::string_view message);

// True for YES.
[[nodiscard]] bool Confirm(KRObject* parent, std::string_view title, std::string_view question,
                           PopupButtons buttons = PopupButtons::YesNo);
