#include "editor/browser/tile_grid.h"

#include <algorithm>
#include <utility>

#include "framework/dpi.h"

void NBTileGrid::SetTiles(int count, TileMaker makeTile, int scrollOffset) {
    DeleteTilesOutside({0, 0});
    tileCount_ = count;
    makeTile_ = std::move(makeTile);
    scrollOffset_ = scrollOffset;
    LayoutTiles();
}

void NBTileGrid::LayoutTiles() {
    const KRRedrawFreeze freeze(parent);
    scrollOffset_ = Confine(scrollOffset_);
    DeleteTilesOutside(TilesInView());
    PlaceTiles();
}

void NBTileGrid::SetPosition(KRPoint position) {
    const int distance = scrollOffset_ - Confine(-position.y);
    if (distance == 0) return;
    scrollOffset_ -= distance;
    DeleteTilesOutside(TilesInView());
    {
        const DpiUnawareScope unaware;
        ScrollWindowEx(parent->hwnd, 0, distance, nullptr, nullptr, nullptr, nullptr,
                       SW_SCROLLCHILDREN | SW_INVALIDATE);
    }
    PlaceTiles();
    parent->Update();
}

TileLayout::Range NBTileGrid::TilesInView() const {
    return Layout().TilesBetween(scrollOffset_, scrollOffset_ + parent->GetSize().height);
}

int NBTileGrid::Confine(int scrollOffset) const {
    return std::max(0, std::min(scrollOffset, Layout().Height() - parent->GetSize().height));
}

void NBTileGrid::DeleteTilesOutside(TileLayout::Range range) {
    for (auto& [index, tile] : tiles_) {
        if (index < range.first || index >= range.end) DeleteChild(tile);
    }
    std::erase_if(tiles_, [](const auto& item) { return !item.second; });
}

void NBTileGrid::PlaceTiles() {
    const TileLayout layout = Layout();
    const auto [first, end] = TilesInView();
    for (int index = first; index < end; ++index) {
        const KRPoint position = layout.PositionOf(index) + GetPosition();
        if (const auto found = tiles_.find(index); found != tiles_.end())
            found->second->SetPosition(position);
        else
            tiles_[index] = makeTile_(index, position);
    }
}
