/*
 * Paints one of three pictures chosen from the pressed, toggled and hover states. OnMouse changes
 * the pressed state and asks for a repaint, and OnPaint does the choosing. The pictures are loaded
 * once, at construction.
 */
#include "editor/controls/button.h"

#include "editor/theme.h"
#include "framework/painter.h"

namespace {

constexpr KRSize kSizeWithoutPicture = {5, 5};

}  // namespace

NBButton::NBButton(KRObject* parent, NBParent* background, KRPoint position, NBButtonImages images)
    : KRPanel(parent, position, kSizeWithoutPicture),
      background_(background),
      normalImage_(LoadIconBitmap(images.normal)),
      hoverImage_(LoadIconBitmap(images.hover)),
      pressedImage_(LoadIconBitmap(images.pressed)) {
    // If the normal picture failed to load, the button keeps its 5 by 5 size.
    if (normalImage_) SetSize(normalImage_.GetSize());
    minimumSize = GetSize();
}

void NBButton::SetToggled(bool toggled) {
    if (std::exchange(toggled_, toggled) != toggled) Repaint();
}

void NBButton::OnPaint() {
    KRPainter painter(this);
    if (background_) {
        background_->PaintChildBackground(painter, GetPosition(), GetSize());
    } else {
        painter.Fill(theme::kWell);
    }
    painter.DrawImage(toggled_ || pressed_ ? pressedImage_ : hovering ? hoverImage_ : normalImage_);
}

void NBButton::OnMouse(KRMouseKind kind) {
    switch (kind) {
    case KRMouseKind::LeftDown: pressed_ = true; break;
    case KRMouseKind::LeftUp:
    // Leaving counts as a release; otherwise a button let go elsewhere would go on looking
    // pressed.
    case KRMouseKind::Leave: pressed_ = false; break;
    case KRMouseKind::Enter: break;
    default: return;
    }
    Repaint();
}
