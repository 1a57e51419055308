// The base of the controls that edit a value in place. A control owns neither its value nor its state
// byte: whoever makes it keeps both alive.
#pragma once

#include <cstdint>

#include "flare/parameter.h"
#include "framework/panel.h"

class NimbrelInterface;

class NBControl : public KRPanel {
public:
    // The control reports a change of its value to a member of `target`, before it tells the editor:
    //
    //     box->SetChangeHandler<&Panel::OnChanged>(this, row);  // void Panel::OnChanged(int32_t, NBControl&)
    template <auto Handler, typename Target>
    void SetChangeHandler(Target* target, int32_t changeId = 0) {
        onChange_ = [](KRObject* to, int32_t number, NBControl& sender) {
            (static_cast<Target*>(to)->*Handler)(number, sender);
        };
        changeTarget_ = target;
        changeId_ = changeId;
    }

    bool IsDisabled() const { return state_ && (*state_ & stateMask_) != 0; }
    // Whether the value has changed since it was painted. Matters only for values that a drag can change.
    virtual bool IsStale() const { return false; }

protected:
    // `owner` and `state` may be null. Only a control with a state byte edits the flare.
    NBControl(KRObject* parent, NimbrelInterface* owner, KRRect bounds, const uint8_t* state,
              uint8_t stateMask = kParamDisabled);

    void NotifyChange();
    // Has the editor show the new value, and record it if it belongs to the flare.
    void FinishGesture();
    void RepaintOnHover(KRMouseKind kind);

    NimbrelInterface* const owner_;

private:
    const uint8_t* const state_;
    const uint8_t stateMask_;
    void (*onChange_)(KRObject* target, int32_t id, NBControl& sender) = nullptr;
    KRObject* changeTarget_ = nullptr;
    int32_t changeId_ = 0;
};

// All that a step of a drag needs. Painting every window of the editor takes far longer than the preview.
void RepaintStaleControls(KRObject& window);
