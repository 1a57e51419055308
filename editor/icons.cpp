/*
 * Holds the icons' PNG files inside the program and hands out bitmaps made from them.
 * LoadIconBitmap looks in a cache first; on a miss IconPng finds the embedded bytes, they are
 * decoded, and the pixels are copied into the cache. Later requests build a new bitmap from those
 * pixels and do not touch the PNG again. The cache has no lock, hence the rule that only one
 * thread may call.
 */
#include "editor/icons.h"

#include <algorithm>
#include <map>
#include <span>
#include <vector>

namespace {

// The compiler puts the bytes of the PNG file here, so no icon is read from disk at run time, and
// a changed picture shows only after a rebuild. A new icon needs an array here, an enumerator in
// Icon and a case in IconPng.
constexpr uint8_t kBlendAdd[] = {
#embed "art/icons/blend_add.png"
};
constexpr uint8_t kBlendAddHover[] = {
#embed "art/icons/blend_add_hover.png"
};
constexpr uint8_t kBlendAddOn[] = {
#embed "art/icons/blend_add_on.png"
};
constexpr uint8_t kBlendScreen[] = {
#embed "art/icons/blend_screen.png"
};
constexpr uint8_t kBlendScreenHover[] = {
#embed "art/icons/blend_screen_hover.png"
};
constexpr uint8_t kBlendScreenOn[] = {
#embed "art/icons/blend_screen_on.png"
};
constexpr uint8_t kBrightness[] = {
#embed "art/icons/brightness.png"
};
constexpr uint8_t kDeleteObject[] = {
#embed "art/icons/delete_object.png"
};
constexpr uint8_t kDeleteObjectHover[] = {
#embed "art/icons/delete_object_hover.png"
};
constexpr uint8_t kDeleteTile[] = {
#embed "art/icons/delete_tile.png"
};
constexpr uint8_t kDeleteTilePressed[] = {
#embed "art/icons/delete_tile_pressed.png"
};
constexpr uint8_t kFolder[] = {
#embed "art/icons/folder.png"
};
constexpr uint8_t kFolderTile[] = {
#embed "art/icons/folder_tile.png"
};
constexpr uint8_t kFolderUpTile[] = {
#embed "art/icons/folder_up_tile.png"
};
constexpr uint8_t kHide[] = {
#embed "art/icons/hide.png"
};
constexpr uint8_t kHideHover[] = {
#embed "art/icons/hide_hover.png"
};
constexpr uint8_t kHideOn[] = {
#embed "art/icons/hide_on.png"
};
constexpr uint8_t kObjectsTab[] = {
#embed "art/icons/objects_tab.png"
};
constexpr uint8_t kPanelMenu[] = {
#embed "art/icons/panel_menu.png"
};
constexpr uint8_t kPanelMenuHover[] = {
#embed "art/icons/panel_menu_hover.png"
};
constexpr uint8_t kPanelMenuPressed[] = {
#embed "art/icons/panel_menu_pressed.png"
};
constexpr uint8_t kPresetsTab[] = {
#embed "art/icons/presets_tab.png"
};
constexpr uint8_t kReset[] = {
#embed "art/icons/reset.png"
};
constexpr uint8_t kResetHover[] = {
#embed "art/icons/reset_hover.png"
};
constexpr uint8_t kSavePreset[] = {
#embed "art/icons/save_preset.png"
};
constexpr uint8_t kSavePresetHover[] = {
#embed "art/icons/save_preset_hover.png"
};
constexpr uint8_t kScale[] = {
#embed "art/icons/scale.png"
};
constexpr uint8_t kShowBuiltIn[] = {
#embed "art/icons/show_built_in.png"
};
constexpr uint8_t kShowBuiltInHover[] = {
#embed "art/icons/show_built_in_hover.png"
};
constexpr uint8_t kShowBuiltInOn[] = {
#embed "art/icons/show_built_in_on.png"
};
constexpr uint8_t kShowCustom[] = {
#embed "art/icons/show_custom.png"
};
constexpr uint8_t kShowCustomHover[] = {
#embed "art/icons/show_custom_hover.png"
};
constexpr uint8_t kShowCustomOn[] = {
#embed "art/icons/show_custom_on.png"
};
constexpr uint8_t kSolo[] = {
#embed "art/icons/solo.png"
};
constexpr uint8_t kSoloHover[] = {
#embed "art/icons/solo_hover.png"
};
constexpr uint8_t kSoloOn[] = {
#embed "art/icons/solo_on.png"
};

// Finds the embedded file of an icon. The span refers to an array that lives as long as the
// program, so nothing is copied and the caller has nothing to free. There is no default case,
// which lets compilers warn when an enumerator has been forgotten.
std::span<const uint8_t> IconPng(Icon icon) {
    switch (icon) {
    case Icon::BlendAdd: return kBlendAdd;
    case Icon::BlendAddHover: return kBlendAddHover;
    case Icon::BlendAddOn: return kBlendAddOn;
    case Icon::BlendScreen: return kBlendScreen;
    case Icon::BlendScreenHover: return kBlendScreenHover;
    case Icon::BlendScreenOn: return kBlendScreenOn;
    case Icon::Brightness: return kBrightness;
    case Icon::DeleteObject: return kDeleteObject;
    case Icon::DeleteObjectHover: return kDeleteObjectHover;
    case Icon::DeleteTile: return kDeleteTile;
    case Icon::DeleteTilePressed: return kDeleteTilePressed;
    case Icon::Folder: return kFolder;
    case Icon::FolderTile: return kFolderTile;
    case Icon::FolderUpTile: return kFolderUpTile;
    case Icon::Hide: return kHide;
    case Icon::HideHover: return kHideHover;
    case Icon::HideOn: return kHideOn;
    case Icon::ObjectsTab: return kObjectsTab;
    case Icon::PanelMenu: return kPanelMenu;
    case Icon::PanelMenuHover: return kPanelMenuHover;
    case Icon::PanelMenuPressed: return kPanelMenuPressed;
    case Icon::PresetsTab: return kPresetsTab;
    case Icon::Reset: return kReset;
    case Icon::ResetHover: return kResetHover;
    case Icon::SavePreset: return kSavePreset;
    case Icon::SavePresetHover: return kSavePresetHover;
    case Icon::Scale: return kScale;
    case Icon::ShowBuiltIn: return kShowBuiltIn;
    case Icon::ShowBuiltInHover: return kShowBuiltInHover;
    case Icon::ShowBuiltInOn: return kShowBuiltInOn;
    case Icon::ShowCustom: return kShowCustom;
    case Icon::ShowCustomHover: return kShowCustomHover;
    case Icon::ShowCustomOn: return kShowCustomOn;
    case Icon::Solo: return kSolo;
    case Icon::SoloHover: return kSoloHover;
    case Icon::SoloOn: return kSoloOn;
    }
    // Reached only with a value that is none of the enumerators.
    return {};
}

}  // namespace

// Each icon is decoded once: the editor shows over a hundred, and Wine's GDI+ never lets go of a file that it
// has decoded. Pixels are kept rather than bitmaps, which may not outlive GDI+.
KRBitmap LoadIconBitmap(Icon icon) {
    // An icon as plain memory: the rows follow each other without padding, size.width pixels to a
    // row.
    struct Decoded {
        KRSize size;
        std::vector<uint32_t> pixels;
    };
    // Lives until the program ends and is never trimmed, so it grows to one entry for each icon
    // that was asked for.
    static std::map<Icon, Decoded> cache;

    // The lookup adds an empty entry for an icon that is new, and having no pixels is what marks
    // it as not yet decoded. References into a std::map stay valid when others are added.
    Decoded& decoded = cache[icon];
    if (decoded.pixels.empty()) {
        KRBitmap bitmap = LoadBitmapFromMemory(IconPng(icon));
        // The vector gets its full size before the rows are copied, because the copy writes by
        // index and does not append. In an icon 16 wide, row 3 starts at pixel 3 * 16 = 48.
        decoded = {bitmap.GetSize(), std::vector<uint32_t>(bitmap.GetSize().width * bitmap.GetSize().height)};
        bitmap.EditRows(
            [&](int y, std::span<uint32_t> row) { std::ranges::copy(row, &decoded.pixels[y * row.size()]); });
        // The first caller gets the decoded bitmap itself, since the cache has its own copy of the
        // pixels.
        return bitmap;
    }
    // From the second request on, each caller gets a bitmap of its own, filled row by row with the
    // same offsets as above.
    KRBitmap bitmap = CreateBlankBitmap(decoded.size);
    bitmap.EditRows([&](int y, std::span<uint32_t> row) {
        std::copy_n(&decoded.pixels[y * row.size()], row.size(), row.begin());
    });
    return bitmap;
}
