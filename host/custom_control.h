// The effect's custom control in the effect-controls window, worked through the event command.
#pragma once

#include "host/host.h"
#include "hostapi/drawing.h"

namespace standin {

class CustomControl {
public:
    // Where the control lies on the canvas.
    static constexpr PF_Rect kFrame = {8, 4, 110, 24};

    explicit CustomControl(Host& host, const RenderSettings& settings = {})
        : host_(host), settings_(settings) {}

    // Has the control draw itself on a cleared canvas.
    PF_Err Draw();
    const Picture& Canvas() const { return canvas_; }

    // The left button goes down on the control, and comes up again.
    PF_Err Press();
    PF_Err Release();
    // All that a click sets off, the redrawing included.
    PF_Err Click();

private:
    PF_Err Send(PF_EventType type, PF_DoClickEventInfo click = {});

    Host& host_;
    RenderSettings settings_;
    Picture canvas_{kFrame.right + kFrame.left, kFrame.bottom + kFrame.top, 8};
    bool dragging_ = false;
};

}  // namespace standin
