/*
 * Draws the menu titles and the panel toggles and handles the mouse on them. Both bars work alike:
 * a rectangle function gives each item's place, painting and hit testing share it, and the item
 * under the cursor is kept in highlighted_. A press opens a menu or flips a panel's visibility in
 * the manager's layout, which is then applied.
 */
#include "editor/docking/bars.h"

#include "editor/docking/panel_manager.h"
#include "editor/main_window.h"
#include "editor/theme.h"

namespace {

// OnMouse turns an index into this array into a MainMenu, so the order must match the enum.
constexpr std::array kMenuTitles = {"File", "Edit", "View"};  // by MainMenu
constexpr int kMenuCount = kMenuTitles.size();
constexpr int kToggleCount = kPanelIds.size();

constexpr int32_t kMenuTitleWidth = 40;
constexpr int32_t kCaptionWidth = 65;
constexpr int32_t kTogglePitch = 110;
constexpr KRAlign kCentered = KRAlign::Center | KRAlign::Middle;

KRRect MenuTitleRect(int index) {
    return {kMenuTitleWidth * index, 0, kMenuTitleWidth, kBarHeight};
}

// Toggles are 107 wide at a pitch of 110, which leaves 3 pixels between them; the third starts at
// 65 + 220 = 285.
KRRect ToggleRect(int index) {
    return {kCaptionWidth + kTogglePitch * index, 3, 107, 22};
}

// The item that a move or a press is on.
std::optional<int> ItemUnderCursor(const KRObject& bar, KRMouseKind kind, int count, KRRect (*rectOf)(int)) {
    // Any other event yields nothing, which clears the caller's highlight.
    if (kind != KRMouseKind::Move && !IsLeftPress(kind)) return {};
    const KRPoint cursor = bar.CursorPosition();
    for (int index = 0; index < count; ++index) {
        if (rectOf(index).Contains(cursor)) return index;
    }
    return {};
}

}  // namespace

void PaintBarBackground(KRPainter& painter, int32_t width) {
    painter.Fill(theme::kBackdrop);
    // A bar is 30 high, so its lowest 2 rows keep the backdrop.
    painter.FillRect({0, 0, width, 28}, theme::kBar);
}

NBMenuBar::NBMenuBar(NimbrelInterface* owner, KRPoint position)
    : KRPanel(owner, position, {kMenuTitleWidth * kMenuCount, kBarHeight}), owner_(*owner) {}

void NBMenuBar::OnPaint() {
    KRPainter painter(this);
    PaintBarBackground(painter, GetSize().width);
    if (highlighted_) painter.FillRect(MenuTitleRect(*highlighted_), theme::kBarHighlight);
    for (int index = 0; index < kMenuCount; ++index)
        painter.DrawTextInRect(kMenuTitles[index], MenuTitleRect(index), theme::kBarFont, theme::kBarText,
                               kCentered);
}

void NBMenuBar::OnMouse(KRMouseKind kind) {
    // Events that arrive while ShowMenu runs are dropped, so the open menu's title keeps its
    // highlight.
    if (menuOpen_) return;
    highlighted_ = ItemUnderCursor(*this, kind, kMenuCount, MenuTitleRect);
    if (highlighted_ && IsLeftPress(kind)) {
        // Shows the pressed title's highlight before ShowMenu takes over.
        RepaintNow();
        const KRRect title = MenuTitleRect(*highlighted_);
        menuOpen_ = true;
        // The title's rectangle is relative to the bar; adding the bar's position makes it
        // relative to the owner.
        owner_.ShowMenu(MainMenu{*highlighted_}, KRRect::At(GetPosition() + title.Position(), title.Size()));
        menuOpen_ = false;
        highlighted_.reset();
    }
    Repaint();
}

NBPanelsBar::NBPanelsBar(KRObject* parent, NBPanelManager& manager)
    : KRPanel(parent, {}, {kTogglePitch * kToggleCount + 2 * kCaptionWidth, kBarHeight}), manager_(manager) {}

void NBPanelsBar::OnPaint() {
    KRPainter painter(this);
    PaintBarBackground(painter, GetSize().width);
    painter.DrawTextInRect("Panels:", {0, 0, kCaptionWidth, kBarHeight}, theme::kBarFont, theme::kBarText,
                           KRAlign::Middle);
    for (int index = 0; index < kToggleCount; ++index) {
        const PanelId id = kPanelIds[index];
        const KRRect rect = ToggleRect(index);
        // The highlight outranks the panel's state, so a toggle just clicked shows its new colours
        // only once the pointer leaves it.
        const theme::ToggleColors colors = highlighted_ == index                 ? theme::kHighlightedToggle
                                           : manager_.Layout().Panel(id).visible ? theme::kShownToggle
                                                                                 : theme::kHiddenToggle;
        painter.DrawBox(rect, colors.face, theme::kToggleOutline);
        painter.DrawLine({rect.x + 1, rect.y + 1}, {rect.Right() - 2, rect.y + 1}, colors.topLine);
        painter.DrawTextInRect(PanelTitle(id), rect, theme::kBarFont, theme::kBarText, kCentered);
    }
}

void NBPanelsBar::OnMouse(KRMouseKind kind) {
    highlighted_ = ItemUnderCursor(*this, kind, kToggleCount, ToggleRect);
    if (highlighted_ && IsLeftPress(kind)) {
        // A reference, so the flip changes the layout itself, and ApplyLayout must follow.
        bool& shown = manager_.Layout().Panel(kPanelIds[*highlighted_]).visible;
        shown = !shown;
        manager_.ApplyLayout();
    }
    Repaint();
}
