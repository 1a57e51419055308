// What a panel may offer to its children and to the mouse wheel.
#pragma once

#include <cstdint>

#include "framework/geometry.h"

class KRPainter;

// A surface that shows through the children drawn on it.
class NBParent {
public:
    // `painter` is the child's; `position` is the child's in this panel.
    virtual void PaintChildBackground(KRPainter& painter, KRPoint position, KRSize size) = 0;

protected:
    ~NBParent() = default;
};

// A panel that scrolls while the pointer is anywhere over it.
class NBScroll {
public:
    virtual void OnWheel(int32_t value) = 0;

protected:
    ~NBScroll() = default;
};
