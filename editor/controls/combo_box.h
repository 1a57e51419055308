// One choice out of an "A|B|C" list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/controls/control.h"

class NBComboBox : public NBControl {
public:
    // Replaces an index outside the list by 0.
    NBComboBox(KRObject* parent, NimbrelInterface& owner, KRPoint position, KRSize size,
               std::string_view choices, int32_t* value, const uint8_t* state);

    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;

private:
    int32_t ShownIndex() const;
    void Choose();

    int32_t* const value_;
    std::vector<std::string> choices_;
};
