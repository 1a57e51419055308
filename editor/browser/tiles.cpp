#include "editor/browser/tiles.h"

#include <algorithm>

#include "editor/browser/browser_layout.h"
#include "editor/browser/browser_window.h"
#include "editor/controls/button.h"
#include "editor/controls/choice_look.h"
#include "editor/icons.h"
#include "editor/panels/preview_window.h"
#include "editor/theme.h"
#include "framework/painter.h"
#include "framework/popup_menu.h"
#include "framework/system/text.h"

namespace {

constexpr uint32_t kThumbnailPollMs = 50;
constexpr KRPoint kThumbnailPosition = {1, 1};
constexpr KRPoint kLabelPosition = {5, 94};

constexpr int kCrumbHeight = 17;
constexpr int kCrumbPadding = 20;
constexpr int kWidestCrumbText = 100;
constexpr int kCentringIndent = 2;  // a name that fits has 4 pixels to spare

enum class TileCommand : int32_t { AddToCurrent = 2, Rename = 3 };

// It straddles the bottom right corner of the tile's picture.
NBButton* AddDeleteButton(KRObject* tile, NBParent* background, KRSize picture) {
    return CreateChild<NBButton>(tile, background, KRPoint{picture.width - 22, picture.height - 10},
                                 NBButtonImages{Icon::DeleteTile, Icon::DeleteTilePressed, Icon::DeleteTile});
}

void PaintHoverFrame(KRPainter& painter, KRPoint origin, int width, int height) {
    painter.DrawRect(KRRect::At(origin, {width - 1, height - 1}), theme::kTileFrame);
}

int CrumbTextWidth(const BrowserFolder& folder) {
    return KRPainter::MeasureText(folder.name, theme::kLabelFont).width;
}

}  // namespace

void RenderThumbnail(BrowserEntry& entry, NBPreviewWindow& preview) {
    entry.rendered = true;
    entry.thumbnail = CreateBlankBitmap(entry.thumbnailSize);
    preview.RenderDocumentToBitmap(entry.thumbnail, &entry.document, LightPlace::Browser);
}

NBPresetObject::NBPresetObject(KRObject* parent, KRRect bounds, BrowserEntry& entry, NBBrowserWindow* browser)
    : KRPanel(parent, bounds.Position(), bounds.Size()), entry_(entry), browser_(browser) {
    if (CanEdit())
        AddDeleteButton(this, this, entry.thumbnailSize)
            ->SetMouseHandler<&NBPresetObject::OnDeleteClicked>(this);
    if (!entry.rendered) waitTimer_.Start(kThumbnailPollMs);
}

void NBPresetObject::SetSelected(bool selected) {
    selected_ = selected;
    Repaint();
}

void NBPresetObject::OnPaint() {
    KRPainter painter(this);
    painter.Fill(theme::kTileSurface);
    PaintPicture(painter, {});
    if (selected_) {
        const KRSize frame = {GetSize().width - 2, entry_.thumbnailSize.height};
        painter.DrawRect(KRRect::At(kThumbnailPosition, frame), theme::kTileFrame, 2);
    }
    painter.DrawTextAt(entry_.name, kLabelPosition, theme::kBrowserFont, theme::kNameText);
}

void NBPresetObject::PaintChildBackground(KRPainter& painter, KRPoint position, KRSize size) {
    painter.FillRect(KRRect::At({}, size), theme::kSurface);
    PaintPicture(painter, KRPoint{} - position);
}

void NBPresetObject::PaintPicture(KRPainter& painter, KRPoint origin) const {
    if (entry_.thumbnail)
        painter.DrawImage(entry_.thumbnail, origin + kThumbnailPosition);
    else
        painter.FillRect(KRRect::At(origin + kThumbnailPosition, entry_.thumbnailSize), theme::kBlack);
    if (hovering) PaintHoverFrame(painter, origin, GetSize().width, entry_.thumbnailSize.height);
}

void NBPresetObject::OnMouse(KRMouseKind kind) {
    if (IsHoverChange(kind)) Repaint();
    if (kind == KRMouseKind::RightUp && CanEdit()) ShowMenu();
}

void NBPresetObject::OnTimer(uint32_t /*value*/) {
    if (!entry_.rendered) return;
    waitTimer_.Stop();
    Repaint();
}

void NBPresetObject::OnDeleteClicked(KRMouseKind kind) {
    if (kind == KRMouseKind::LeftUp) browser_->DeleteEntry(entry_);
}

void NBPresetObject::ShowMenu() {
    KRPopupMenu menu(this);
    if (IsFlare()) {
        menu.AddItem(TileCommand::AddToCurrent, "Add to Current");
        menu.AddSeparator();
    }
    menu.AddItem(TileCommand::Rename, "Rename");

    switch (TileCommand{menu.TrackAtCursor()}) {
    case TileCommand::AddToCurrent: browser_->AddToCurrent(entry_); break;
    case TileCommand::Rename: browser_->RenameEntry(entry_); break;
    }
}

NBFolderObject::NBFolderObject(KRObject* parent, KRPoint position, BrowserFolder* folder,
                               NBBrowserWindow& browser)
    : KRPanel(parent, position, kTileSize),
      folder_(folder),
      browser_(browser),
      label_(folder ? FormatText("%s (%d)", folder->name.c_str(), static_cast<int>(folder->entries.size()))
                    : ".."),
      picture_(LoadIconBitmap(folder ? Icon::FolderTile : Icon::FolderUpTile)) {
    if (folder && folder->CanBeDeleted())
        AddDeleteButton(this, this, picture_.GetSize())
            ->SetMouseHandler<&NBFolderObject::OnDeleteClicked>(this);
}

void NBFolderObject::OnPaint() {
    KRPainter painter(this);
    PaintChildBackground(painter, {}, GetSize());
    painter.DrawTextAt(label_, kLabelPosition, theme::kBrowserFont, theme::kNameText);
}

void NBFolderObject::PaintChildBackground(KRPainter& painter, KRPoint position, KRSize size) {
    const KRPoint origin = KRPoint{} - position;
    painter.FillRect(KRRect::At({}, size), theme::kTileSurface);
    painter.DrawImage(picture_, origin);
    if (hovering) PaintHoverFrame(painter, origin, GetSize().width, picture_.GetSize().height);
}

void NBFolderObject::OnMouse(KRMouseKind kind) {
    if (IsHoverChange(kind)) Repaint();
}

void NBFolderObject::OnDeleteClicked(KRMouseKind kind) {
    if (kind == KRMouseKind::LeftDown) browser_.DeleteFolder(*folder_);
}

int NBFolderButton::WidthFor(const BrowserFolder& folder) {
    return std::min(CrumbTextWidth(folder), kWidestCrumbText) + kCrumbPadding;
}

NBFolderButton::NBFolderButton(KRObject* parent, KRPoint position, BrowserFolder& folder)
    : KRPanel(parent, position, {WidthFor(folder), kCrumbHeight}),
      folder_(folder),
      cut_(CrumbTextWidth(folder) > kWidestCrumbText) {}

void NBFolderButton::OnPaint() {
    KRPainter painter(this);
    const KRSize size = GetSize();
    PaintChoiceBox(painter, size, hovering, /*enabled=*/true);
    PaintChoiceText(painter, folder_.name, size.width - 16, /*enabled=*/true, cut_ ? 0 : kCentringIndent);
}

void NBFolderButton::OnMouse(KRMouseKind kind) {
    if (IsHoverChange(kind)) Repaint();
}
