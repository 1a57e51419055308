// Asks for one short name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/controls/text_control.h"
#include "framework/window.h"

constexpr int kMaxTypedNameLength = 24;

enum class NameKind { Preset, CustomObject, Folder };

class NBInputDialog : public KRWindow, private NBTextClient {
public:
    NBInputDialog(KRObject* parent, NameKind kind, std::string_view initialText);

    std::string text;  // as it stood when a button or a key closed the dialog

private:
    void Finish(int32_t result);
    void OnPaint() override;
    void OnButton(KRMouseKind kind);
    bool OnTextChar(wchar_t character) override;

    NBTextControl* edit_;
};

// Nothing when the user cancels.
std::optional<std::string> AskName(KRObject* parent, NameKind kind, std::string_view initialText = "");
