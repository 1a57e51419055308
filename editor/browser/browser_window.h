// The Browser panel: built-in lens objects, custom objects and presets, as tiles that load on a click.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "editor/browser/preset_library.h"
#include "editor/controls/interfaces.h"
#include "editor/options.h"
#include "framework/panel.h"
#include "framework/system/owners.h"
#include "framework/timer.h"

class NBButton;
class NBFolderButton;
class NBScrollBar;
class NBTileGrid;
class NimbrelInterface;

class NBBrowserWindow : public KRPanel, public NBScroll {
public:
    // Starts reading the presets folder, and shows nothing until ShowCategory.
    NBBrowserWindow(KRObject* parent, NimbrelInterface& owner);
    ~NBBrowserWindow() override;

    // While the first reading lasts the tiles are left to a later tick, so that the editor opens at once
    // however many presets there are.
    void ShowCategory(BrowserCategory category);
    BrowserCategory Category() const { return category_.value_or(BrowserCategory::LensObjects); }

    // Reads the presets folder again and rebuilds the tiles. No entry or folder survives it.
    void Reload();

    // Waits for the loader; the tree is then the caller's to read and extend until the next Reload.
    BrowserFolder& RootFolder();

    // What the tiles' menus and delete buttons do. The last three ask the user first.
    void AddToCurrent(const BrowserEntry& entry);
    void RenameEntry(BrowserEntry& entry);
    void DeleteEntry(BrowserEntry& entry);
    void DeleteFolder(BrowserFolder& folder);

    void OnWheel(int32_t value) override;

private:
    void StartLoader();
    bool IsLoading() const;
    void WaitForLoader() const;
    void BuildTiles();
    KRPanel* MakeFolderTile(BrowserFolder* folder, KRPoint position);
    KRPanel* MakeEntryTile(BrowserEntry& entry, KRPoint position);
    void BuildBreadcrumb();
    // Returns the pause before the next, in milliseconds.
    uint32_t RenderNextThumbnail();

    bool ShowsPresets() const { return category_ == BrowserCategory::Presets; }
    int TabWidth() const;
    void OnPaint() override;
    void PaintTabs(KRPainter& painter) const;
    void PaintBreadcrumbArrows(KRPainter& painter) const;

    void OnMouse(KRMouseKind kind) override;
    void OnSize() override;
    void OnTimer(uint32_t value) override;
    void OnTabClicked(KRMouseKind kind);
    void OnTileClicked(KRMouseKind kind);
    void OnFolderTile(KRMouseKind kind);
    void OnFolderButton(KRMouseKind kind);

    NimbrelInterface& owner_;
    ScopedHandle listMutex_;  // the loader holds it while it rebuilds library_
    PresetLibrary library_;

    std::optional<BrowserCategory> category_;
    std::map<BrowserCategory, int> scrollOffset_;
    bool tilesPostponed_ = false;

    KRBitmap presetIcon_;
    KRBitmap objectsIcon_;
    NBButton* builtinButton_;
    NBButton* customButton_;
    NBTileGrid* grid_;
    NBScrollBar* scrollBar_;
    std::vector<NBFolderButton*> folderButtons_;  // the root's first
    bool breadcrumbCut_ = false;

    KRTimer thumbnailTimer_;
    KRTimer folderTimer_;
};
