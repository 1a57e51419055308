// Picks an element texture by its look. Each pick shows in the preview at once.
#pragma once

#include <vector>

#include "editor/browser/preset_library.h"
#include "framework/timer.h"
#include "framework/window.h"

class KRPanel;
class NBPresetObject;
class NBScrollBar;
class NimbrelInterface;

class NBTextureBrowser : public KRWindow {
public:
    // Writes every pick to `textureIndex`. Unless the result is kOk, the caller puts the old index back.
    NBTextureBrowser(KRObject* parent, NimbrelInterface& owner, int32_t& textureIndex);

private:
    int ImageCount() const;
    void BuildEntries();
    void BuildTiles(KRPanel* tilePanel);
    void Select(NBPresetObject* tile);

    void OnPaint() override;
    void OnTimer(uint32_t value) override;
    void OnInputHook(KRInputEvent& event) override;
    void OnPick(KRMouseKind kind);
    void OnButton(KRMouseKind kind);

    NimbrelInterface& owner_;
    int32_t& textureIndex_;
    std::vector<BrowserEntry> entries_;  // one for each texture; tiles point into it
    NBPresetObject* selectedTile_ = nullptr;
    NBScrollBar* scrollBar_;
    KRTimer renderTimer_{this};
};
