// A number that is dragged, or clicked and typed.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editor/controls/control.h"
#include "editor/controls/interfaces.h"
#include "editor/controls/number_format.h"
#include "editor/controls/text_control.h"

class NBControlFloat : public NBControl, private NBTextClient {
public:
    static constexpr KRSize kTypingSize = {40, 18};

    // `owner` and `background` may be null.
    NBControlFloat(KRObject* parent, NimbrelInterface* owner, NBParent* background, bool addToTabOrder,
                   KRPoint position, float* value, NumberFormat format, const uint8_t* state = nullptr,
                   uint8_t stateMask = kParamDisabled);

    std::string FormatValue(bool withUnit) const;

    bool IsTyping() const { return typing_; }
    void BeginTypedEntry();
    void CommitTypedValue(bool apply);

    bool IsStale() const override { return *value_ != paintedValue_; }
    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;
    void OnCaptureLost() override;

    // Runs whenever the value is written, dragged or typed, before anything else learns of it.
    std::function<void()> onStore;

private:
    struct Drag {
        KRPoint lastCursor;  // on the screen
        bool moved = false;
    };

    bool OnTextChar(wchar_t character) override;
    void OnTextFocusLost() override { CommitTypedValue(/*apply=*/true); }

    void Store(float value);
    void FitToText();
    void PaintNumber(KRPainter& painter) const;
    void ContinueDrag();
    void OnRelease();

    NBParent* const background_;
    float* const value_;
    float paintedValue_ = *value_;
    const NumberFormat format_;
    NBTextControl* editBox_ = nullptr;  // made on first use, since most fields are never typed in
    bool typing_ = false;
    std::optional<Drag> drag_;
};
