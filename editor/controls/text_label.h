// A name that a click turns into a text box.
#pragma once

#include <span>

#include "editor/controls/interfaces.h"
#include "editor/controls/text_control.h"

class NimbrelInterface;

class NBText : public KRPanel, private NBTextClient {
public:
    // `text` is someone else's field with a terminator in it, or empty for no name.
    NBText(KRObject* parent, NBParent* background, NimbrelInterface& owner, KRPoint position,
           std::span<char> text, int32_t maxWidth);

    // Drops whatever was being typed for the old name.
    void SetText(std::span<char> text);
    void FitToText();
    void BeginEdit();
    void CommitEdit(bool apply);

    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;

private:
    bool OnTextChar(wchar_t character) override;
    void OnTextFocusLost() override { CommitEdit(/*apply=*/true); }

    const int32_t maxWidth_;
    NBParent* const background_;
    NimbrelInterface& owner_;
    NBTextControl* editBox_ = nullptr;  // only while editing
    std::span<char> text_;
};
