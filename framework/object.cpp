#include "framework/object.h"

#include "framework/dpi.h"
#include "framework/painter.h"

KRObject::KRObject(KRObject* parent) : parent(parent) {
    if (!parent) return;
    parent->children.push_back(this);
    freezeCount = parent->freezeCount;
}

KRObject::~KRObject() {
    Withdraw();
    DeleteChildren();
    DestroyOwnWindow();
}

void KRObject::Abandon() {
    Withdraw();
    DestroyOwnWindow();
}

// Destroying a window moves the focus and the capture, and no handler may see a half-deleted tree.
void KRObject::Withdraw() {
    life_.reset();
    std::erase(inputHooks, this);
    if (parent) std::erase(parent->children, this);
    DetachTree();
}

void KRObject::Close() {
    if (destroyed || !hwnd) return;
    const KRWeak self(this);
    OnDestroy();
    if (self) DestroyOwnWindow();
}

void KRObject::DeleteChildren() {
    const KRWeak self(this);
    const bool dying = !self;
    while ((dying || self) && !children.empty()) {
        // Unlinked first: a message sent during the deletion may lead here again.
        const std::unique_ptr<KRObject> child(children.front());
        children.erase(children.begin());
    }
}

void KRObject::Attach(HWND window) {
    hwnd = window;
    if (window) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

KRObject* KRObject::FromWindow(HWND window) {
    return reinterpret_cast<KRObject*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void KRObject::DetachTree() {
    if (hwnd && !destroyed) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    for (KRObject* child : children) child->DetachTree();
}

void KRObject::DestroyOwnWindow() {
    if (destroyed || !hwnd) return;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    destroyed = true;
    const HWND window = std::exchange(hwnd, nullptr);
    // A frozen child counts as hidden, and would take the focus with it and leave the keys dead.
    if (freezeCount > 0 && GetFocus() == window) ::SetFocus(GetParent(window));
    DestroyWindow(window);
}

void KRObject::SetSizer(KRSizer root) {
    sizer = std::move(root);
    LayOut();
}

void KRObject::LayOut() {
    // Copies, since a child that is resized may change them or delete this object.
    const std::optional<KRSizer> currentSizer = sizer;
    const std::vector<KRAnchor> currentAnchors = anchors;
    const KRSize size = GetSize();
    if (currentSizer) currentSizer->Layout(size);
    for (const KRAnchor& anchor : currentAnchors) anchor.Apply(size);
}

void KRObject::Show(bool show) {
    visible = show;
    const HWND window = hwnd;
    if (!window) return;
    if (!show || !IsWindowVisible(window)) ShowWindow(window, show ? SW_SHOW : SW_HIDE);
    if (show) UpdateWindow(window);
}

void KRObject::SetFocus() {
    if (hwnd) ::SetFocus(hwnd);
}

void KRObject::Enable(bool enable) {
    if (hwnd) EnableWindow(hwnd, enable);
}

bool KRObject::IsEnabled() const {
    return hwnd && IsWindowEnabled(hwnd);
}

void KRObject::Repaint() {
    if (hwnd) RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
}

void KRObject::Update() {
    if (hwnd) UpdateWindow(hwnd);
}

void KRObject::RepaintNow() {
    Repaint();
    Update();
}

void KRObject::FreezeRedraw(bool freeze) {
    const KRWeak self(this);
    for (const auto& child : std::vector<KRWeak<KRObject>>(children.begin(), children.end())) {
        if (child) child->FreezeRedraw(freeze);
    }
    if (!self) return;

    if (freeze) {
        if (freezeCount++ == 0 && hwnd) SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    } else if (freezeCount > 0 && --freezeCount == 0 && hwnd && visible) {
        SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
        RepaintNow();
    }
}

KRBitmap KRObject::CaptureToBitmap(KRSize size) const {
    return hwnd ? CaptureWindow(hwnd, size) : KRBitmap();
}

KRPoint KRObject::CursorPosition() const {
    const DpiUnawareScope unaware;
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(hwnd, &point);
    return {point.x, point.y};
}

KRPoint KRObject::ToScreen(KRPoint client) const {
    POINT point{client.x, client.y};
    ClientToScreen(hwnd, &point);
    return {point.x, point.y};
}

void KRObject::CaptureMouse() {
    if (hwnd) SetCapture(hwnd);
}

void KRObject::ReleaseMouse() {
    if (HasCapture()) ReleaseCapture();
}

bool KRObject::HasCapture() const {
    return hwnd && GetCapture() == hwnd;
}

void KRObject::OnPaint() {
    if (KRColor(backgroundColor.r, backgroundColor.g, backgroundColor.b) == kNoBackground) return;
    KRPainter(this).Fill(backgroundColor);
}
