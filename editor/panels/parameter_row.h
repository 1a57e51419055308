// One row of the parameter editor: the label, and the menu that resets, copies and pastes.
#pragma once

#include "flare/document.h"
#include "framework/panel.h"

class NimbrelInterface;

class NBCopyPaste : public KRPanel {
public:
    // Where the row's control goes.
    static constexpr KRPoint kControlPlace = {200, 3};

    static int32_t HeightFor(const FlareParameter& parameter);

    // `parameter` is one of `list`, which outlives the row.
    NBCopyPaste(KRObject* parent, NimbrelInterface& owner, int32_t top, LensObject& list,
                FlareParameter& parameter);

    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;

private:
    void ShowMenu();

    NimbrelInterface& owner_;
    FlareParameter& parameter_;
    LensObject& list_;
};
