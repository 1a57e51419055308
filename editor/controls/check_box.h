// A switch with an optional label.
#pragma once

#include <string>
#include <string_view>

#include "editor/controls/control.h"

class NBCheckBox : public NBControl {
public:
    static constexpr KRSize kUsualSize = {85, 15};

    // Only bit 0 of `state` disables it, so a linked point's box stays usable.
    NBCheckBox(KRObject* parent, NimbrelInterface* owner, KRPoint position, KRSize size,
               std::string_view label, int32_t* value, const uint8_t* state = nullptr);

    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;

private:
    int32_t* const value_;
    const std::string label_;
};
