#include "editor/controls/system_button.h"

#include "framework/painter.h"
#include "framework/system/text.h"

namespace {

struct Look {
    KRColor face;
    KRColor okFace;
    KRColor left;
    KRColor top;
    KRColor bottom;
    KRColor right;
};

constexpr Look kResting{{54, 54, 54}, {75, 75, 75}, 0xFF545454, 0xFF777777, 0xFF0C0C0C, 0xFF1C1C1C};
constexpr Look kHovered{{83, 83, 83}, {95, 95, 95}, 0xFF6C6C6C, 0xFF8A8A8A, 0xFF131313, 0xFF2A2A2A};
constexpr KRColor kLabelColor = 0xFFAFAFAF;
constexpr KRFont kFont{"Verdana", 10};
constexpr KRFont kOkFont{"Verdana", 10, KRFontStyle::Bold};
constexpr size_t kMaxLabelBytes = 63;

}  // namespace

NBSystemButton::NBSystemButton(KRObject* parent, KRPoint position, KRSize size, std::string_view label)
    : KRPanel(parent, position, size) {
    SetLabel(label);
}

void NBSystemButton::SetLabel(std::string_view label) {
    label_ = Utf8Prefix(label, kMaxLabelBytes);
    Repaint();
}

void NBSystemButton::OnPaint() {
    const Look& look = hover_ ? kHovered : kResting;
    const bool isOk = EqualsNoCase(label_, "OK");
    const int32_t right = GetSize().width - 1;
    const int32_t bottom = GetSize().height - 1;
    const KRRect face{0, 0, right, bottom};

    KRPainter painter(this);
    painter.FillRect(face, isOk ? look.okFace : look.face);
    painter.DrawLine({0, 0}, {0, bottom}, look.left);
    painter.DrawLine({0, 0}, {right, 0}, look.top);
    painter.DrawLine({0, bottom}, {right, bottom}, look.bottom);
    painter.DrawLine({right, 0}, {right, bottom}, look.right);
    painter.DrawTextInRect(label_, face, isOk ? kOkFont : kFont, kLabelColor,
                           KRAlign::Center | KRAlign::Middle);
}

// A pressed button looks no different from a hovered one.
void NBSystemButton::OnMouse(KRMouseKind kind) {
    if (kind != KRMouseKind::Enter && kind != KRMouseKind::Leave) return;
    hover_ = kind == KRMouseKind::Enter;
    Repaint();
}
