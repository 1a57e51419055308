// The two numbers of a point, side by side, and the box that links them.
#pragma once

#include "editor/controls/check_box.h"
#include "editor/controls/float_control.h"

class NBControlFloat2 : public NBControl {
public:
    // Bit 0 of `state` disables the first number and bit 1 the second. Without `link` there is no box.
    NBControlFloat2(KRObject* parent, NimbrelInterface* owner, bool addToTabOrder, KRPoint position, float* x,
                    float* y, NumberFormat format, uint8_t* state = nullptr, int32_t* link = nullptr);

    void OnPaint() override;

private:
    void OnLinkToggled(int32_t id, NBControl& sender);
    void FollowLink();
    void PlaceParts();
    int32_t RoomFor(const NBControlFloat& field, float value) const;

    uint8_t* const pointState_;
    const int32_t* const link_;
    const float* const x_;
    float* const y_;
    const SliderDisplay display_;
    NBControlFloat* first_;
    NBControlFloat* second_;
    NBCheckBox* linkBox_ = nullptr;
};
