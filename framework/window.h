// A top-level window with a modal loop: the base of every dialog and main window.
#pragma once

#include <string_view>

#include "framework/object.h"

enum class KRWindowFlags : uint32_t {
    Dialog = 0,
    Resizable = 1,
    Popup = 2,  // no caption and no frame
    TopMost = 4,
    MinimizeBox = 8,
    DpiAware = 0x20,
};

constexpr KRWindowFlags operator|(KRWindowFlags a, KRWindowFlags b) {
    return KRWindowFlags{static_cast<uint32_t>(a) | static_cast<uint32_t>(b)};
}

// Dialogs live on their caller's stack: made, centred, run, read. Their parent must last until then.
class KRWindow : public KRObject {
public:
    // Modal results. Closing a window by its frame gives kCancel.
    static constexpr int32_t kOk = 0;
    static constexpr int32_t kCancel = 1;

    // Hidden at first. The user cannot make it smaller than it starts, short of a new `minimumSize`,
    // which for a window includes the frame.
    KRWindow(KRObject* parent, KRPoint position, KRSize size, std::string_view title,
             KRWindowFlags flags = KRWindowFlags::Dialog);

    // Stands for a window of the host's, as the parent of ours; it is never destroyed. With null, an
    // object that has no window at all.
    explicit KRWindow(HWND adopted);
    ~KRWindow() override;

    // A crash runs no destructors, so windows on the stack would go on calling objects that are gone. A
    // crash filter takes them down with this: those between itself and `guard`, a local of its guard.
    static void AbandonThoseOnStack(const void* guard);

    KRPoint GetPosition() const override;
    void SetPosition(KRPoint position) override;
    KRSize GetSize() const override;
    void SetSize(KRSize size) override;
    // Within the work area of the parent's monitor; on the screen if there is no parent.
    void CenterOnParent();

    // Shows the window, and disables the nearest window above it, until Close. Returns `modalResult`.
    int32_t RunModal();
    void Close() override;
    void CloseWith(int32_t result);
    // Asked when the user closes the window by its frame.
    virtual bool CanClose() { return true; }

    int32_t modalResult = kOk;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void ReleaseOwner();

    bool modalRunning_ = false;
    KRWeak<KRWindow> disabledOwner_;
};
