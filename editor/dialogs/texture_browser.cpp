/*
 * Shows a grid of tiles, one for each element texture, and passes every pick on at once. Each
 * texture gets a small flare document, whose rendered thumbnail its tile displays. Tiles refer to
 * these entries, so the entries are built first and must keep their places. The constructor
 * renders the thumbnails near the top, and a timer does the others one at a time, so the window
 * opens without waiting for them.
 */
#include "editor/dialogs/texture_browser.h"

#include <algorithm>

#include "editor/browser/tiles.h"
#include "editor/dialogs/dialog_parts.h"
#include "editor/main_window.h"
#include "render/renderer.h"

namespace {

constexpr KRSize kDialogSize = {560, 420};
constexpr KRSize kViewportSize = {540, 371};
constexpr KRSize kTextureTileSize = {95, 115};
constexpr KRSize kThumbnailSize = {93, 88};

constexpr int kColumns = 5;
constexpr int kTopMargin = 7;
constexpr int kColumnGap = 10;
constexpr int kRowGap = 8;
constexpr int kRowPitch = kTextureTileSize.height + kRowGap;

// These are in view when the window opens, and so are the custom layers.
constexpr int kImagesRenderedAtOnce = 10;
constexpr uint32_t kRenderIntervalMs = 10;

// A white Iris in the middle of the frame, shaped like the texture.
void BuildTextureDocument(FlareDocument& document, int32_t textureIndex) {
    document.Value(Param::Color).color = {255, 255, 255, 255};
    LensObject& iris = *document.AddObject(LensObjectType::Iris);
    iris.Value(Param::Translation).choice = static_cast<int32_t>(Translation::None);
    iris.Value(Param::ShapeType).choice = static_cast<int32_t>(ShapeType::Texture);
    iris.Value(Param::Brightness).slider = 200;
    iris.Value(Param::Scale).slider = 275;
    iris.Value(Param::TextureImage).texture.index = textureIndex;
}

// The custom layers, which end the list, have the top row to themselves.
KRPoint TilePosition(int index, int imageCount) {
    // Columns are 105 pixels apart: column 0 starts at 10, column 4 at 430.
    const auto columnX = [](int column) {
        return kColumnGap + column * (kTextureTileSize.width + kColumnGap);
    };
    if (index >= imageCount) return {columnX(index - imageCount), kTopMargin};

    const int row = index / kColumns;
    const bool closesUp = row > 0 && row == (imageCount - 1) / kColumns;  // the last row has no gap above
    // The + 1 leaves the top row to the custom layers. With 12 images, index 7 is in row 1, column
    // 2, at x = 220 and y = 7 + 2 * 123 + 8 = 261; index 11 is in the last row, at y = 7 + 3 * 123
    // = 376.
    return {columnX(index % kColumns), kTopMargin + (row + 1) * kRowPitch + (closesUp ? 0 : kRowGap)};
}

}  // namespace

NBTextureBrowser::NBTextureBrowser(KRObject* parent, NimbrelInterface& owner, int32_t& textureIndex)
    : KRWindow(parent, {}, kDialogSize, "Texture Browser"), owner_(owner), textureIndex_(textureIndex) {
    CenterOnParent();
    BuildEntries();

    // Rounds up, so a part-filled row counts: 22 entries give 5 rows.
    const int rows = (static_cast<int>(entries_.size()) + kColumns - 1) / kColumns;
    KRPanel* viewport = CreateChild<KRPanel>(this, KRPoint{}, kViewportSize);
    KRPanel* tilePanel =
        CreateChild<KRPanel>(viewport, KRPoint{}, KRSize{542, rows * kRowPitch + kTopMargin});
    viewport->SetBackgroundColor(theme::kTextureSheet);
    tilePanel->SetBackgroundColor(theme::kTextureSheet);
    // The rule at 125 falls between the top row, which ends at 122, and the first images at 138.
    CreateChild<KRPanel>(tilePanel, KRPoint{2, 125}, KRSize{570, 1})->SetBackgroundColor(theme::kTextureRule);
    BuildTiles(tilePanel);

    scrollBar_ = CreateChild<NBScrollBar>(this, tilePanel);
    SetSizer(KRSizer::Column({Expanding(KRSizer::Row({Stretch(), scrollBar_})), Gap(48)}));
    AddButton<&NBTextureBrowser::OnButton>(this, {370, 382, 78, 32}, "OK", kOk);
    AddButton<&NBTextureBrowser::OnButton>(this, {460, 382, 78, 32}, "CANCEL", kCancel);

    AddInputHook();
    renderTimer_.Start(kRenderIntervalMs);
}

int NBTextureBrowser::ImageCount() const {
    return static_cast<int>(entries_.size()) - kCustomLayerCount;
}

void NBTextureBrowser::BuildEntries() {
    const std::vector<TextureEntry>& textures = gRenderer->elementTextures;
    // Sized before the loop, because ImageCount counts entries_ and because later growth could
    // move entries that tiles point to.
    entries_.resize(textures.size());
    for (int i = 0; i < std::ssize(textures); ++i) {
        BrowserEntry& entry = entries_[i];
        entry.name = textures[i].name;
        entry.thumbnailSize = kThumbnailSize;
        BuildTextureDocument(entry.document, i);
        if (i < kImagesRenderedAtOnce || i >= ImageCount()) RenderThumbnail(entry, owner_.Preview());
    }
}

void NBTextureBrowser::BuildTiles(KRPanel* tilePanel) {
    for (int i = 0; i < std::ssize(entries_); ++i) {
        const KRRect bounds = KRRect::At(TilePosition(i, ImageCount()), kTextureTileSize);
        NBPresetObject* tile = CreateChild<NBPresetObject>(tilePanel, bounds, entries_[i], nullptr);
        // The id is the texture's index, which OnPick writes out.
        tile->SetMouseHandler<&NBTextureBrowser::OnPick>(this, i);
        // An index that matches no texture leaves nothing selected, which Select allows for.
        if (i == textureIndex_) Select(tile);
    }
}

void NBTextureBrowser::Select(NBPresetObject* tile) {
    if (selectedTile_) selectedTile_->SetSelected(false);
    selectedTile_ = tile;
    tile->SetSelected(true);
}

void NBTextureBrowser::OnPaint() {
    KRPainter painter(this);
    painter.Fill(theme::kTextureSheet);
    PaintFooter(painter, GetSize(), kViewportSize.height, theme::kDialogSurface);
}

void NBTextureBrowser::OnTimer(uint32_t /*value*/) {
    // Finds the first entry not yet rendered. This relies on RenderThumbnail setting `rendered`:
    // otherwise the same entry would come up at every tick and the timer would never stop.
    const auto waiting = std::ranges::find(entries_, false, &BrowserEntry::rendered);
    if (waiting == entries_.end()) return renderTimer_.Stop();
    RenderThumbnail(*waiting, owner_.Preview());
}

void NBTextureBrowser::OnInputHook(KRInputEvent& event) {
    ScrollOnWheel(event, *scrollBar_);
}

void NBTextureBrowser::OnPick(KRMouseKind kind) {
    if (!IsLeftPress(kind)) return;
    Select(static_cast<NBPresetObject*>(lastSender));
    // Written before the change is announced, so that the refresh finds the new index.
    textureIndex_ = lastSenderId;
    owner_.DocumentChanged(Change::Refresh);
}

void NBTextureBrowser::OnButton(KRMouseKind kind) {
    if (kind == KRMouseKind::LeftDown) CloseWith(lastSenderId);
}
