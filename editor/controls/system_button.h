// A plain push button with a text. What a click does is up to its mouse handler.
#pragma once

#include <string>
#include <string_view>

#include "framework/panel.h"

class NBSystemButton : public KRPanel {
public:
    // A button labelled "OK" is drawn lighter and in bold.
    NBSystemButton(KRObject* parent, KRPoint position, KRSize size, std::string_view label);

    const std::string& Label() const { return label_; }
    void SetLabel(std::string_view label);

    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;

private:
    std::string label_;
};
