// The root of the window objects: one Win32 window, its owned children, and its messages as virtual
// calls. User-interface thread only.
//
// A handler may close or delete any object, its own included: the framework touches none afterwards.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/bitmap.h"
#include "framework/geometry.h"
#include "framework/input.h"
#include "framework/sizer.h"
#include "framework/weak.h"

class KRObject {
public:
    // As a background, with any opacity: paint nothing.
    static constexpr KRColor kNoBackground = 0xFFFF00FF;

    // Results of HandleMessage. Any other is the message's own.
    static constexpr LRESULT kHandled = 0;
    static constexpr LRESULT kNotHandled = 1;

    KRObject(const KRObject&) = delete;
    KRObject& operator=(const KRObject&) = delete;
    virtual ~KRObject();

    // Destroys the window, and with it the children's, but keeps the objects.
    virtual void Close();
    void DeleteChildren();

    // A panel's position is in its parent's client area, a window's on the screen. Sizes are those of
    // the client area. All are zero once the window is gone.
    virtual KRPoint GetPosition() const = 0;
    virtual void SetPosition(KRPoint position) = 0;
    virtual KRSize GetSize() const = 0;
    virtual void SetSize(KRSize size) = 0;
    virtual KRSize GetMinimumSize() const { return minimumSize; }
    virtual void SetMinimumSize(KRSize size) { minimumSize = size; }
    KRRect Bounds() const { return KRRect::At(GetPosition(), GetSize()); }
    KRRect ClientRect() const { return KRRect::At({}, GetSize()); }

    // Replaces the sizer and lays it out. Every resize lays it out again.
    void SetSizer(KRSizer root);
    // Applies the sizer, then the anchors.
    void LayOut();

    virtual void Show(bool show);
    virtual void SetFocus();
    void Enable(bool enable);
    bool IsEnabled() const;

    // Does not repaint.
    virtual void SetBackgroundColor(KRColor color) { backgroundColor = color; }
    // Marks the window and all its children for painting.
    void Repaint();
    // Paints at once whatever is marked.
    void Update();
    void RepaintNow();
    // Freezes nest, and reach all children. The last thaw repaints a visible object.
    void FreezeRedraw(bool freeze = true);
    void EndUpdate() { FreezeRedraw(/*freeze=*/false); }
    KRBitmap CaptureToBitmap(KRSize size) const;

    // Where the pointer is now, in client coordinates.
    KRPoint CursorPosition() const;
    KRPoint ToScreen(KRPoint client) const;
    void CaptureMouse();
    // Only if this object holds the capture. OnCaptureLost runs before it returns.
    void ReleaseMouse();
    bool HasCapture() const;

    // After its own OnMouse, the object reports each mouse message (but not entering and leaving) to a
    // member of `target`, which finds the object and its id in `lastSender` and `lastSenderId`:
    //
    //     button->SetMouseHandler<&Dialog::OnButton>(this, kOk);  // void Dialog::OnButton(KRMouseKind)
    template <auto Handler, typename Target, typename Id = int32_t>
    void SetMouseHandler(Target* target, Id senderId = {}) {
        mouseHandler = [](KRObject* to, KRMouseKind kind) { (static_cast<Target*>(to)->*Handler)(kind); };
        handlerTarget = target;
        id = static_cast<int32_t>(senderId);
    }

    // From now until it is deleted, and while its window is enabled, OnInputHook sees every key and mouse
    // message of every object first. The newest hook comes first.
    void AddInputHook() { inputHooks.push_back(this); }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    virtual void OnFirstActivate() {}
    // Just before Close destroys the window. Not called by the destructor.
    virtual void OnDestroy() {}
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}
    // Fills the window with the background colour.
    virtual void OnPaint();
    // False consumes the character.
    virtual bool OnChar(wchar_t /*character*/) { return true; }
    virtual void OnCaptureLost() {}
    virtual void OnMouse(KRMouseKind /*kind*/) {}
    // After the sizer and the anchors.
    virtual void OnSize() {}
    virtual void OnTimer(uint32_t /*value*/) {}
    // True if the file was taken.
    virtual bool OnDropFile(const std::string& /*path*/) { return false; }
    virtual void OnInputHook(KRInputEvent& /*event*/) {}

    HWND hwnd = nullptr;  // null again once the window is gone
    KRObject* const parent;
    std::vector<KRObject*> children;  // owned, oldest first; each adds and removes itself
    std::optional<KRSizer> sizer;
    std::vector<KRAnchor> anchors;
    KRColor backgroundColor = kNoBackground;
    KRSize minimumSize;

    KRMouseHandler mouseHandler = nullptr;
    KRWeak<KRObject> handlerTarget;
    int32_t id = 0;
    KRObject* lastSender = nullptr;
    int32_t lastSenderId = 0;

    // The framework keeps these; others only read them.
    bool hovering = false;   // set after OnMouse(Enter), cleared before OnMouse(Leave)
    bool visible = false;    // what Show was last told
    bool destroyed = false;  // also for a window that is not ours to destroy
    int32_t freezeCount = 0;

protected:
    explicit KRObject(KRObject* parent);

    // Makes `window`, which may be null, this object's own.
    void Attach(HWND window);
    // Null before Attach, and from the moment the object begins to close or to be deleted.
    static KRObject* FromWindow(HWND window);
    // Cuts the object off from its window, its parent and the hooks, without running any code of its own
    // or of its children, which may be what crashed. Their memory is lost.
    void Abandon();
    // HandleMessage, joined with the default window procedure.
    LRESULT HandleWithDefault(UINT message, WPARAM wParam, LPARAM lParam);

private:
    template <typename>
    friend class KRWeak;

    static inline std::vector<KRObject*> inputHooks;

    void Withdraw();
    void DetachTree();
    void DestroyOwnWindow();
    bool PassesInputHooks(UINT message, WPARAM wParam);
    bool PassesClickFilter(KRMouseKind kind);
    LRESULT HandleMouse(KRMouseKind kind);
    LRESULT HandleMouseEntry(WPARAM wParam, LPARAM lParam);
    void HandlePaint();
    void HandleResize();
    void HandleNotification(const NMHDR& header);

    std::shared_ptr<void> life_ = std::make_shared<char>();  // what a KRWeak watches
    bool pressedInside_ = false;
    bool activatedOnce_ = false;
};

// Makes an object that `parent` owns. The parent is its constructor's first argument.
template <typename Child, typename Parent, typename... Arguments>
Child* CreateChild(Parent* parent, Arguments&&... arguments) {
    return new Child(parent, std::forward<Arguments>(arguments)...);
}

// Deletes a child, if there is one, ahead of its parent. The pointer is null before any message is sent.
template <typename Child>
void DeleteChild(Child*& child) {
    delete std::exchange(child, nullptr);
}

// Keeps an object and its children from repainting until the end of the scope.
class [[nodiscard]] KRRedrawFreeze {
public:
    explicit KRRedrawFreeze(KRObject* object) : object_(object) { object->FreezeRedraw(); }
    KRRedrawFreeze(const KRRedrawFreeze&) = delete;
    KRRedrawFreeze& operator=(const KRRedrawFreeze&) = delete;
    ~KRRedrawFreeze() {
        if (object_) object_->EndUpdate();
    }

private:
    KRWeak<KRObject> object_;
};
