// The editor's embedded pictures; each is drawn in art/icons under the same name.
#pragma once

#include <cstdint>

#include "framework/bitmap.h"

enum class Icon {
    BlendAdd,
    BlendAddHover,
    BlendAddOn,
    BlendScreen,
    BlendScreenHover,
    BlendScreenOn,
    Brightness,
    DeleteObject,
    DeleteObjectHover,
    DeleteTile,
    DeleteTilePressed,
    Folder,
    FolderTile,
    FolderUpTile,
    Hide,
    HideHover,
    HideOn,
    ObjectsTab,
    PanelMenu,
    PanelMenuHover,
    PanelMenuPressed,
    PresetsTab,
    Reset,
    ResetHover,
    SavePreset,
    SavePresetHover,
    Scale,
    ShowBuiltIn,
    ShowBuiltInHover,
    ShowBuiltInOn,
    ShowCustom,
    ShowCustomHover,
    ShowCustomOn,
    Solo,
    SoloHover,
    SoloOn,
};

// Only on the windows' thread.
KRBitmap LoadIconBitmap(Icon icon);
