// A child window: the base of every panel and control.
#pragma once

#include "framework/object.h"

class KRPanel : public KRObject {
public:
    // Visible from the start.
    KRPanel(KRObject* parent, KRPoint position, KRSize size);

    // Setting what the panel already has neither moves nor repaints it.
    KRPoint GetPosition() const override;
    void SetPosition(KRPoint position) override;
    KRSize GetSize() const override;
    void SetSize(KRSize size) override;

protected:
    // For a panel that brings a window of another class.
    explicit KRPanel(KRObject* parent) : KRObject(parent) {}

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void MoveTo(KRRect bounds);
};
