// The browser's grid of tiles, as its scroll bar sees it: one tall sheet behind a viewport.
//
// The sheet is no window, and only the tiles in view exist. A folder of hundreds of presets would take
// seconds to show otherwise, and could be taller than Windows lets a window be.
#pragma once

#include <functional>
#include <map>

#include "editor/browser/browser_layout.h"
#include "framework/panel.h"

class NBTileGrid : public KRObject {
public:
    // Makes a child of the viewport.
    using TileMaker = std::function<KRPanel*(int index, KRPoint position)>;

    explicit NBTileGrid(KRPanel* viewport) : KRObject(viewport) {}

    // Replaces the tiles. `scrollOffset` is brought into range.
    void SetTiles(int count, TileMaker makeTile, int scrollOffset);
    // After the viewport has changed its size.
    void LayoutTiles();

    int ScrollOffset() const { return scrollOffset_; }

    KRPoint GetPosition() const override { return {0, -scrollOffset_}; }
    void SetPosition(KRPoint position) override;
    // The size follows from the viewport's width and the number of tiles.
    KRSize GetSize() const override { return {Layout().width, Layout().Height()}; }
    void SetSize(KRSize) override {}

private:
    TileLayout Layout() const { return {parent->GetSize().width, tileCount_}; }
    TileLayout::Range TilesInView() const;
    int Confine(int scrollOffset) const;
    void DeleteTilesOutside(TileLayout::Range range);
    void PlaceTiles();

    int tileCount_ = 0;
    TileMaker makeTile_;
    int scrollOffset_ = 0;
    std::map<int, KRPanel*> tiles_;  // by index
};
