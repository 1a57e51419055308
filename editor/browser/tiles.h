// What the browser's grid and breadcrumb are made of. Tiles paint and report clicks; none owns the entry
// or the folder that it shows.
#pragma once

#include <string>

#include "editor/browser/preset_library.h"
#include "editor/controls/interfaces.h"
#include "framework/panel.h"
#include "framework/timer.h"

class NBBrowserWindow;
class NBPreviewWindow;

// Once for each entry; tiles that wait for it notice by themselves.
void RenderThumbnail(BrowserEntry& entry, NBPreviewWindow& preview);

// A preset, a lens object or a texture, with its thumbnail.
class NBPresetObject : public KRPanel, public NBParent {
public:
    // Outside the browser (null) the tile has no delete button and no menu.
    NBPresetObject(KRObject* parent, KRRect bounds, BrowserEntry& entry, NBBrowserWindow* browser);

    BrowserEntry& Entry() const { return entry_; }
    void SetSelected(bool selected);

private:
    bool IsFlare() const { return browser_ && entry_.category == BrowserCategory::Presets; }
    bool CanEdit() const { return browser_ && entry_.category != BrowserCategory::LensObjects; }

    void OnPaint() override;
    void PaintChildBackground(KRPainter& painter, KRPoint position, KRSize size) override;
    void PaintPicture(KRPainter& painter, KRPoint origin) const;
    void OnMouse(KRMouseKind kind) override;
    void OnTimer(uint32_t value) override;
    void OnDeleteClicked(KRMouseKind kind);
    void ShowMenu();

    BrowserEntry& entry_;
    NBBrowserWindow* browser_;
    bool selected_ = false;
    KRTimer waitTimer_{this};
};

// A sub-folder, or without one (null) the way up.
class NBFolderObject : public KRPanel, public NBParent {
public:
    NBFolderObject(KRObject* parent, KRPoint position, BrowserFolder* folder, NBBrowserWindow& browser);

    BrowserFolder* Folder() const { return folder_; }

private:
    void OnPaint() override;
    void PaintChildBackground(KRPainter& painter, KRPoint position, KRSize size) override;
    void OnMouse(KRMouseKind kind) override;
    void OnDeleteClicked(KRMouseKind kind);

    BrowserFolder* folder_;
    NBBrowserWindow& browser_;
    std::string label_;
    KRBitmap picture_;
};

// One folder of the breadcrumb.
class NBFolderButton : public KRPanel {
public:
    static int WidthFor(const BrowserFolder& folder);

    NBFolderButton(KRObject* parent, KRPoint position, BrowserFolder& folder);

    BrowserFolder& Folder() const { return folder_; }

private:
    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;

    BrowserFolder& folder_;
    bool cut_;  // the name is wider than the widest button
};
