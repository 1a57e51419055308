/*
 * Shows lens objects, custom objects or presets as tiles, and loads a clicked one into the owner's
 * stack. A loader thread fills `library_` while it holds `listMutex_`, and the window takes the
 * same mutex before it reads the lists. Changes of category, folder or content end in
 * ShowCategory, which rebuilds tiles and breadcrumb. If the loader is still busy, ShowCategory
 * only notes that the tiles are due, and the thumbnail timer builds them later. The same timer
 * renders the missing thumbnails one by one.
 */
#include "editor/browser/browser_window.h"

#include <algorithm>

#include "editor/browser/preset_loader.h"
#include "editor/browser/tile_grid.h"
#include "editor/browser/tiles.h"
#include "editor/controls/button.h"
#include "editor/controls/scroll_bar.h"
#include "editor/dialogs/input_dialog.h"
#include "editor/dialogs/popup_dialog.h"
#include "editor/icons.h"
#include "editor/main_window.h"
#include "editor/panels/stack_window.h"
#include "editor/theme.h"
#include "framework/painter.h"
#include "framework/system/text.h"
#include "framework/thread.h"

namespace {

constexpr int kTabHeight = 40;
constexpr int kWidestTab = 400;
// Tabs are half the window wide, so a window of 300 has tabs of 150 and shows the short titles.
constexpr int kNarrowestTabWithFullTitle = 155;
constexpr int kHeaderHeight = 82;

// OnTimer tells the two timers apart by these numbers.
constexpr uint32_t kFolderTimer = 5001;
constexpr uint32_t kThumbnailTimer = 5002;

// The pause before the next thumbnail, by what the last tick found to render.
constexpr uint32_t kFirstThumbnailMs = 50;
// Tiles in view are filled quickly, the others at leisure. The timer keeps ticking even when
// nothing is left, because a reload can bring new entries.
constexpr uint32_t kAfterShownThumbnailMs = 20;
constexpr uint32_t kAfterHiddenThumbnailMs = 100;
constexpr uint32_t kAfterNoThumbnailMs = 250;

const char* NounFor(const BrowserEntry& entry) {
    return entry.category == BrowserCategory::CustomObjects ? "custom object" : "preset";
}

// It points right, from its base at `x`.
void PaintArrow(KRPainter& painter, int x) {
    // Four upright lines, each shorter by one pixel at both ends: the first runs from 55 to 63,
    // the last from 58 to 60.
    for (int i = 0; i < 4; ++i) painter.DrawLine({x + i, 55 + i}, {x + i, 63 - i}, theme::kNameText);
}

}  // namespace

// No category is chosen here, so `category_` stays empty until the first ShowCategory. The mutex
// is created without an owner, free for the loader to take.
NBBrowserWindow::NBBrowserWindow(KRObject* parent, NimbrelInterface& owner)
    : KRPanel(parent, {}, {400, 200}),
      owner_(owner),
      listMutex_(CreateMutexW(nullptr, FALSE, nullptr)),
      presetIcon_(LoadIconBitmap(Icon::PresetsTab)),
      objectsIcon_(LoadIconBitmap(Icon::ObjectsTab)),
      thumbnailTimer_(this, kThumbnailTimer),
      folderTimer_(this, kFolderTimer) {
    // The category is handed over as the button's id. ShowCategory reads it back to set the
    // toggles, and OnTabClicked gets it as `lastSenderId`.
    const auto addButton = [this](KRPoint position, BrowserCategory category, Icon off, Icon on, Icon hover) {
        NBButton* button = CreateChild<NBButton>(this, nullptr, position, NBButtonImages{off, on, hover});
        button->SetMouseHandler<&NBBrowserWindow::OnTabClicked>(this, category);
        return button;
    };
    builtinButton_ = addButton({53, 50}, BrowserCategory::LensObjects, Icon::ShowBuiltIn, Icon::ShowBuiltInOn,
                               Icon::ShowBuiltInHover);
    customButton_ = addButton({132, 50}, BrowserCategory::CustomObjects, Icon::ShowCustom, Icon::ShowCustomOn,
                              Icon::ShowCustomHover);

    KRPanel* viewport = CreateChild<KRPanel>(this, KRPoint{}, KRSize{});
    viewport->SetBackgroundColor(theme::kTileSurface);
    grid_ = CreateChild<NBTileGrid>(viewport);
    scrollBar_ = CreateChild<NBScrollBar>(this, grid_);
    SetSizer(
        KRSizer::Column({Gap(kHeaderHeight), Expanding(KRSizer::Row({Expanding(viewport), scrollBar_}))}));

    // Single shot: OnTimer starts it again after each tick with the pause that the tick asked for,
    // so slow renders do not pile up.
    thumbnailTimer_.Start(kFirstThumbnailMs, KRTimer::Mode::SingleShot);
    StartLoader();
}

// The loader works on `library_` and the mutex, so both must outlive it.
NBBrowserWindow::~NBBrowserWindow() {
    WaitForLoader();
}

void NBBrowserWindow::ShowCategory(BrowserCategory category) {
    const KRRedrawFreeze freeze(this);
    // The offset is saved under the old category before the switch. If the category stays the
    // same, BuildTiles gets the offset just saved, so a refresh keeps its place.
    if (category_) scrollOffset_[*category_] = grid_->ScrollOffset();
    category_ = category;

    // The buttons and the breadcrumb share the same strip, so the buttons are hidden while presets
    // are shown. ShowsPresets must see the new category, which is why that is set first.
    for (NBButton* button : {builtinButton_, customButton_}) {
        button->SetToggled(BrowserCategory{button->id} == category);
        button->Show(!ShowsPresets());
    }

    // Does not wait, so the window stays responsive during a long load. RenderNextThumbnail calls
    // again once the loader is done.
    tilesPostponed_ = IsLoading();
    if (tilesPostponed_) return;
    // Callers such as DeleteEntry and OnFolderTile already hold this mutex. That works because a
    // Windows mutex lets its owner take it again, and because IsLoading answers false to the
    // owner.
    const MutexGuard lock(listMutex_.get());
    BuildTiles();
    BuildBreadcrumb();
}

void NBBrowserWindow::Reload() {
    // Frozen, the old tiles are not painted from the entries that the loader has deleted.
    const KRRedrawFreeze freeze(this);
    StartLoader();
    // Without the wait, ShowCategory would find the loader at work and postpone the tiles, leaving
    // the old ones in place.
    WaitForLoader();
    ShowCategory(Category());
}

BrowserFolder& NBBrowserWindow::RootFolder() {
    WaitForLoader();
    return *library_.rootFolder;
}

// Adds to the flare in the stack even if the entry is a preset, whereas a click on a preset's tile
// replaces it.
void NBBrowserWindow::AddToCurrent(const BrowserEntry& entry) {
    owner_.Stack().LoadDocument(entry.document, /*replace=*/false);
}

void NBBrowserWindow::RenameEntry(BrowserEntry& entry) {
    const bool isCustomObject = entry.category == BrowserCategory::CustomObjects;
    const auto name =
        AskName(&owner_, isCustomObject ? NameKind::CustomObject : NameKind::Preset, entry.name);
    if (!name) return;

    // The static RenameEntry is given only the entry, so the list and the order of the tiles stay
    // as they are and a repaint is enough.
    switch (PresetLibrary::RenameEntry(entry, *name)) {
    case RenameResult::Renamed: Repaint(); break;
    case RenameResult::NameTaken: ShowMessage(&owner_, "Invalid Name", "Preset name already exists."); break;
    case RenameResult::Failed:
        ShowMessage(&owner_, "Failed",
                    FormatText("Failed to rename %s.\nName might not be valid, or file might be in use.",
                               NounFor(entry)));
        break;
    }
}

void NBBrowserWindow::DeleteEntry(BrowserEntry& entry) {
    const char* noun = NounFor(entry);
    if (!Confirm(&owner_, "Confirm Delete", FormatText("Are you sure you want to delete this %s?", noun)))
        return;

    // Taken only after the question is answered, so an open dialog does not hold up the loader. On
    // success the lock lasts until the tiles are rebuilt, and `entry` is not used again. On
    // failure it is released before the message opens.
    MutexGuard lock(listMutex_.get());
    if (library_.DeleteEntry(entry)) return ShowCategory(Category());
    lock.Release();
    ShowMessage(&owner_, "Failed",
                FormatText("Failed to delete %s.\nFile might be read-only or in use.", noun));
}

void NBBrowserWindow::DeleteFolder(BrowserFolder& folder) {
    if (!Confirm(&owner_, "Confirm Delete", "Are you sure you want to delete this folder?")) return;

    // The same order as in DeleteEntry: ask, lock, rebuild under the lock, or release it before
    // the message.
    MutexGuard lock(listMutex_.get());
    if (library_.DeleteFolder(folder)) return ShowCategory(Category());
    lock.Release();
    ShowMessage(&owner_, "Failed", "Failed to delete folder.\nFolder might not be empty.");
}

void NBBrowserWindow::OnWheel(int32_t value) {
    scrollBar_->ScrollByWheel(value);
}

// The folders are created first, so that the loader finds them.
void NBBrowserWindow::StartLoader() {
    PresetLibrary::CreateFolders(gPresetsPath);
    PresetLoaderThread::Reload(library_, listMutex_.get(), gPresetsPath);
}

// Tries the mutex without waiting and gives it straight back, so the answer may be out of date at
// once when it is false. Code that goes on to use the lists must still lock.
bool NBBrowserWindow::IsLoading() const {
    if (WaitForSingleObject(listMutex_.get(), 0) == WAIT_TIMEOUT) return true;
    ReleaseMutex(listMutex_.get());
    return false;
}

// Waits by taking the mutex and releasing it. Right after StartLoader this works only if the
// loader already owns the mutex when Reload returns.
void NBBrowserWindow::WaitForLoader() const {
    MutexGuard(listMutex_.get()).Release();
}

void NBBrowserWindow::BuildTiles() {
    std::vector<BrowserFolder*> folders;
    if (ShowsPresets()) {
        // A null folder stands for the way up to the parent and comes first. The root has no
        // parent and gets no such tile.
        if (library_.currentFolder->parent) folders.push_back(nullptr);
        for (const auto& child : library_.currentFolder->children) folders.push_back(child.get());
    }
    std::vector<BrowserEntry*> entries;
    for (const auto& entry : library_.entries) {
        if (library_.IsShown(*entry, Category())) entries.push_back(entry.get());
    }

    // Folders come before entries: with 3 folder tiles, index 3 is the first entry. The lists are
    // captured by value, so they outlast this call, but their pointers lead into `library_`, and a
    // change there calls for new tiles.
    const auto makeTile = [this, folders, entries](size_t index, KRPoint position) {
        return index < folders.size() ? MakeFolderTile(folders[index], position)
                                      : MakeEntryTile(*entries[index - folders.size()], position);
    };
    grid_->SetTiles(static_cast<int>(folders.size() + entries.size()), makeTile, scrollOffset_[Category()]);
}

// `folder` may be null, for the tile that leads to the parent.
KRPanel* NBBrowserWindow::MakeFolderTile(BrowserFolder* folder, KRPoint position) {
    KRPanel* tile = CreateChild<NBFolderObject>(grid_->parent, position, folder, *this);
    tile->SetMouseHandler<&NBBrowserWindow::OnFolderTile>(this);
    return tile;
}

KRPanel* NBBrowserWindow::MakeEntryTile(BrowserEntry& entry, KRPoint position) {
    KRPanel* tile = CreateChild<NBPresetObject>(grid_->parent, KRRect::At(position, kTileSize), entry, this);
    tile->SetMouseHandler<&NBBrowserWindow::OnTileClicked>(this);
    return tile;
}

void NBBrowserWindow::BuildBreadcrumb() {
    // Old buttons go in every category, or they would remain beside the lens objects' buttons.
    for (NBFolderButton*& button : folderButtons_) DeleteChild(button);
    folderButtons_.clear();
    if (!ShowsPresets()) return;

    const std::vector<BrowserFolder*> folders = library_.currentFolder->Lineage();
    std::vector<int> widths;
    for (const BrowserFolder* folder : folders) widths.push_back(NBFolderButton::WidthFor(*folder));
    const BreadcrumbLayout layout(NBFolderButton::WidthFor(*library_.rootFolder), widths);
    breadcrumbCut_ = layout.skipped > 0;

    const auto addButton = [this](BrowserFolder& folder, KRPoint position) {
        folderButtons_.push_back(CreateChild<NBFolderButton>(this, position, folder));
        folderButtons_.back()->SetMouseHandler<&NBBrowserWindow::OnFolderButton>(this);
    };
    addButton(*library_.rootFolder, BreadcrumbLayout::kRootPosition);
    // The positions start at the first folder that is not skipped: with 2 skipped, position 0
    // belongs to folder 2.
    for (size_t i = 0; i < layout.positions.size(); ++i)
        addButton(*folders[layout.skipped + i], layout.positions[i]);
}

// Does one tick's work, at most one thumbnail so that input is not held up for long, and returns
// the pause before the next. While the loader runs it only asks to be called again soon.
uint32_t NBBrowserWindow::RenderNextThumbnail() {
    if (IsLoading()) return kAfterShownThumbnailMs;
    if (tilesPostponed_) ShowCategory(Category());

    const MutexGuard lock(listMutex_.get());
    // Renders the first entry not yet marked as rendered, so the search moves on only as those
    // marks are set. It returns false when there was none.
    const auto renderFirst = [this](bool shownOnly) {
        const auto found = std::ranges::find_if(library_.entries, [&](const auto& entry) {
            return !entry->rendered && (!shownOnly || library_.IsShown(*entry, Category()));
        });
        if (found == library_.entries.end()) return false;
        RenderThumbnail(**found, owner_.Preview());
        return true;
    };
    if (renderFirst(/*shownOnly=*/true)) return kAfterShownThumbnailMs;
    return renderFirst(/*shownOnly=*/false) ? kAfterHiddenThumbnailMs : kAfterNoThumbnailMs;
}

// Painting and hit testing both use this, so the tabs react where they are drawn.
int NBBrowserWindow::TabWidth() const {
    return std::min(GetSize().width / 2, kWidestTab);
}

void NBBrowserWindow::OnPaint() {
    KRPainter painter(this);
    painter.Fill(theme::kSurface);
    PaintTabs(painter);
    painter.DrawLine({0, 79}, {GetSize().width, 79}, theme::kPanel);
    if (ShowsPresets())
        PaintBreadcrumbArrows(painter);
    else
        painter.DrawTextAt("Show:", {15, 53}, theme::kBrowserHintFont, theme::kBrowserHint);
}

void NBBrowserWindow::PaintTabs(KRPainter& painter) const {
    const int width = TabWidth();
    // Wider tabs move the title less: 11 pixels for a width of 150, 5 for 400.
    const int titleShift = (20 - width / 10) / 4 + 10;  // past the icon
    const auto paintTab = [&](int x, bool shown, const char* title, const char* shortTitle) {
        painter.FillRect({x, 0, width, kTabHeight}, shown ? theme::kSelected : theme::kOtherTab);
        painter.DrawLine({x, 0}, {x + width - 1, 0}, shown ? theme::kSelectedEdge : theme::kUnselectedEdge);
        painter.DrawTextInRect(width < kNarrowestTabWithFullTitle ? shortTitle : title,
                               {x + titleShift, 0, width, kTabHeight}, theme::kBrowserFont, theme::kNameText,
                               KRAlign::Center | KRAlign::Middle);
    };
    paintTab(0, !ShowsPresets(), "LENS OBJECTS", "OBJECTS");
    paintTab(width, ShowsPresets(), "PRESET BROWSER", "BROWSER");
    painter.DrawImage(objectsIcon_, {width / 10 - 8, 6});
    painter.DrawImage(presetIcon_, {width + width / 10 - 3, 8});
}

void NBBrowserWindow::PaintBreadcrumbArrows(KRPainter& painter) const {
    // Starts at 1 because the arrow belongs to the gap before a button, and the root has none
    // before it.
    for (size_t i = 1; i < folderButtons_.size(); ++i)
        PaintArrow(painter, folderButtons_[i]->GetPosition().x - 10);
    if (!breadcrumbCut_) return;

    // After a cut, the gap behind the root is 40 pixels wide: an arrow at 5, the dots at 16, 19
    // and 22, and the loop's arrow at 30.
    const int x = folderButtons_.front()->Bounds().Right() + 5;
    PaintArrow(painter, x);
    for (const int dot : {11, 14, 17}) painter.FillRect({x + dot, 63, 1, 1}, theme::kNameText);
}

// The tabs are painted, not windows of their own, so clicks are matched to them here. A click on
// the tab already shown does nothing.
void NBBrowserWindow::OnMouse(KRMouseKind kind) {
    const auto [x, y] = CursorPosition();
    if (kind != KRMouseKind::LeftDown || y >= kTabHeight) return;
    if (ShowsPresets() && x < TabWidth())
        ShowCategory(BrowserCategory::LensObjects);
    else if (!ShowsPresets() && x >= TabWidth() && x <= 2 * TabWidth())
        ShowCategory(BrowserCategory::Presets);
}

void NBBrowserWindow::OnSize() {
    // The window can be sized before the first ShowCategory, when there are no tiles to lay out.
    if (!category_) return;
    grid_->LayoutTiles();
    scrollBar_->Repaint();
}

void NBBrowserWindow::OnTimer(uint32_t value) {
    if (value == kThumbnailTimer)
        thumbnailTimer_.Start(RenderNextThumbnail(), KRTimer::Mode::SingleShot);
    else
        ShowCategory(BrowserCategory::Presets);
}

void NBBrowserWindow::OnTabClicked(KRMouseKind kind) {
    // The id that the constructor gave to the clicked button. Clicking the current category again
    // does not rebuild the tiles.
    const BrowserCategory category{lastSenderId};
    if (kind == KRMouseKind::LeftDown && category != category_) ShowCategory(category);
}

void NBBrowserWindow::OnTileClicked(KRMouseKind kind) {
    if (kind != KRMouseKind::LeftDown) return;
    const BrowserEntry& entry = static_cast<NBPresetObject*>(lastSender)->Entry();
    // A preset takes the place of the current flare, while a lens object or custom object is added
    // to it.
    owner_.Stack().LoadDocument(entry.document, /*replace=*/entry.category == BrowserCategory::Presets);
}

void NBBrowserWindow::OnFolderTile(KRMouseKind kind) {
    if (kind != KRMouseKind::LeftDown) return;
    const MutexGuard lock(listMutex_.get());
    BrowserFolder* folder = static_cast<NBFolderObject*>(lastSender)->Folder();
    // Null is the tile for the parent. At the root the parent is null too, and the current folder
    // then stays.
    if (!folder) folder = library_.currentFolder->parent;
    if (folder) library_.currentFolder = folder;
    ShowCategory(Category());
}

void NBBrowserWindow::OnFolderButton(KRMouseKind kind) {
    if (kind != KRMouseKind::LeftDown) return;
    const MutexGuard lock(listMutex_.get());
    library_.currentFolder = &static_cast<NBFolderButton*>(lastSender)->Folder();
    // The rebuild deletes the breadcrumb buttons, among them the one whose click is being handled,
    // so it is left to a timer that fires after this handler has returned.
    folderTimer_.Start(1, KRTimer::Mode::SingleShot);
}
