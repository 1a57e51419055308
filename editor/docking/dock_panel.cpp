/*
 * Paints a docked panel's frame, sets up the sizer around its content and turns a press on the
 * title into a drag. OnMouse remembers where the press fell and hands over to the manager once the
 * cursor is far enough from it; a release, or leaving the panel sooner, drops the press.
 */
#include "editor/docking/dock_panel.h"

#include "editor/controls/button.h"
#include "editor/docking/panel_manager.h"
#include "editor/theme.h"

namespace {

constexpr int32_t kTitleHeight = 30;
// Compared with the squared distance, which saves a square root: a move of (8, 4) gives 80 and is
// not yet a drag, (9, 0) gives 81 and is.
constexpr int32_t kSquaredDragThreshold = 80;
// In the order of PanelId, since PerPanel finds an id at its number less one.
constexpr PerPanel<const char*> kTitles = {{"Preview", "Stack", "Editor", "Browser"}};

}  // namespace

const char* PanelTitle(PanelId id) {
    return kTitles[id];
}

NBPanel::NBPanel(NBPanelManager* manager, PanelId panelId)
    : KRPanel(manager, {}, {100, 100}), manager_(*manager), panelId_(panelId) {}

void NBPanel::SetContent(KRPanel* content) {
    PlaceContent(content, KRSizer::Column({Gap(31)}));
}

KRObject& NBPanel::SetContentWithMenu(KRPanel* content) {
    auto* button =
        CreateChild<NBButton>(this, nullptr, KRPoint{},
                              NBButtonImages{Icon::PanelMenu, Icon::PanelMenuPressed, Icon::PanelMenuHover});
    PlaceContent(content, KRSizer::Column({Gap(2), KRSizer::Row({Stretch(), button}), Gap(1)}));
    return *button;
}

void NBPanel::PlaceContent(KRPanel* content, KRSizer header) {
    content_ = content;
    // Laid out when the panel gets its place; squeezing the content in before that would be wasted work.
    sizer = KRSizer::Row(
        {Gap(2), Expanding(KRSizer::Column({std::move(header), Expanding(content), Gap(2)})), Gap(2)});
}

void NBPanel::OnPaint() {
    KRPainter painter(this);
    painter.DrawBox(ClientRect(), theme::kPanel, theme::kSurface);
    painter.DrawTextAt(PanelTitle(panelId_), {20, 9}, theme::kPanelTitleFont, theme::kPanelTitle);
}

void NBPanel::OnMouse(KRMouseKind kind) {
    const KRPoint cursor = CursorPosition();
    if (IsLeftPress(kind) && cursor.y < kTitleHeight) pressPoint_ = cursor;
    // The panel holds no capture yet, so the release may have gone to another window.
    if (kind == KRMouseKind::LeftUp || GetKeyState(VK_LBUTTON) >= 0) pressPoint_.reset();
    if (!pressPoint_ || (kind != KRMouseKind::Move && kind != KRMouseKind::Leave)) return;

    const KRPoint distance = cursor - *pressPoint_;
    const bool farEnough = distance.x * distance.x + distance.y * distance.y > kSquaredDragThreshold;
    // Forgotten before the drag begins, so that later moves cannot begin it a second time.
    if (farEnough || kind == KRMouseKind::Leave) pressPoint_.reset();
    if (farEnough) manager_.BeginPanelDrag(panelId_);
}
