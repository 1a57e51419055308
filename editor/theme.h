// The editor's colours and fonts.
#pragma once

#include "framework/geometry.h"
#include "framework/painter.h"

namespace theme {

// Constants at namespace scope have internal linkage, so many source files can include this header
// without clashing definitions.
constexpr KRFont kLabelFont = {"Verdana", 10};
constexpr KRFont kBoldLabelFont = {"Verdana", 10, KRFontStyle::Bold};
constexpr KRFont kMessageFont = {"Verdana", 11};
constexpr KRFont kGroupFont = {"Verdana", 11, KRFontStyle::Bold};
constexpr KRFont kNameFont = {"Arial", 13, KRFontStyle::Bold};
constexpr KRFont kBrowserFont = {"Arial", 11, KRFontStyle::Bold};
constexpr KRFont kBrowserHintFont = {"Arial", 11};

// Used throughout.
constexpr KRColor kBlack = 0xFF000000;
// The top byte of a hexadecimal colour is its alpha. 0xFF is opaque; leaving it out, as in
// 0x141414, would give alpha zero.
constexpr KRColor kWhite = 0xFFFFFFFF;
constexpr KRColor kPanel = 0xFF141414;
constexpr KRColor kWell = 0xFF1A1A1A;
constexpr KRColor kSurface = 0xFF1E1F22;
constexpr KRColor kSelected = 0xFF146496;
// Lighter than kSelected in each channel, so the edge stands out from the fill; shift both
// together to keep that.
constexpr KRColor kSelectedEdge = 0xFF4384AC;
constexpr KRColor kUnselectedEdge = 0xFF62676B;
constexpr KRColor kHoverFrame = 0xFF4D97C6;
constexpr KRColor kFieldFrame = 0xFFA0F0FC;
constexpr KRColor kNameText = 0xFFD8D8D8;
// One step off kNameText in the two low bytes. They are separate values, so a change to one does
// not reach the other.
constexpr KRColor kLabelText = 0xFFD8D9D9;
constexpr KRColor kDisabledText = 0xFF838485;

// The main window and its bars.
constexpr KRFont kBarFont = kMessageFont;
constexpr KRColor kBackdrop = 0xFF0A0A0A;
constexpr KRColor kBar = 0xFF2D2D2D;
constexpr KRColor kBarText = 0xFF969696;
constexpr KRColor kBarHighlight = 0xFF414141;
constexpr KRColor kButtonRow = 0xFF232323;
constexpr KRColor kProductText = 0xFFC8C8C8;
constexpr KRColor kVersionText = 0xFF646464;

// Filled by position below: swapping the two members would still compile, but would exchange the
// colours of all three toggles.
struct ToggleColors {
    KRColor face, topLine;
};
constexpr ToggleColors kHighlightedToggle = {0xFF5F5F5F, 0xFF7D7D7D};
// The face repeats kPanel's value as a number, so a change to kPanel must be made here too if the
// two are to match.
constexpr ToggleColors kShownToggle = {0xFF141414, 0xFF3C3C3C};
constexpr ToggleColors kHiddenToggle = {0xFF414141, 0xFF5F5F5F};
constexpr KRColor kToggleOutline = 0xFF111111;

// Docking.
constexpr KRFont kPanelTitleFont = kGroupFont;
constexpr KRColor kPanelTitle = 0xFFDFE3E7;
constexpr KRColor kSash = 0xFF0F0F0F;
constexpr KRColor kSashGhost = 0xFF4664AA;
// Alpha 0x80 is 128 of 255, about half, over the same colour as kSashGhost.
constexpr KRColor kPanelDropBand = 0x804664AA;
// The colour bytes of kPanelDropBand in reverse, AA6446 for 4664AA, so the two kinds of band
// differ in hue at equal strength.
constexpr KRColor kAreaDropBand = 0x80AA6446;

// The preview.
constexpr KRColor kPreviewSurface = 0xFF232323;
constexpr KRColor kPreviewRule = 0xFF5C5D60;

// Controls.
constexpr KRColor kNumber = {121, 174, 238};
// An alias, so it follows a change to kFieldFrame.
constexpr KRColor kComma = kFieldFrame;
constexpr KRColor kThumb = {37, 38, 42};
constexpr KRColor kThumbHover = {46, 48, 51};
constexpr KRColor kThumbGrip = {80, 80, 80};
// Downwards the rim lightens, from about 48 to 90, while the face darkens from 102 to 64; the
// opposite directions set the face off from its rim.
constexpr KRColor kChoiceRimTop = {47, 48, 51};
constexpr KRColor kChoiceRimBottom = {90, 90, 90};
constexpr KRColor kChoiceFill = {92, 92, 92};
constexpr KRColor kChoiceFaceTop = {102, 102, 102};
constexpr KRColor kChoiceFaceBottom = {64, 64, 64};
// The order of the entries matters to whoever indexes them. The first repeats kChoiceFill as a
// number and does not follow it.
constexpr KRColor kChoiceSeparator[] = {{92, 92, 92}, {40, 40, 40}, {110, 110, 110}};
constexpr KRColor kCheckRimBottom = {82, 82, 82};
constexpr KRColor kTick = {191, 192, 193};
constexpr KRColor kTickShadow = {35, 36, 37};
constexpr KRColor kSwatchRimTop = {46, 51, 50};
constexpr KRColor kSwatchRimBottom = {68, 74, 79};
constexpr KRColor kSwatchFoot = {132, 135, 139};
constexpr KRColor kSwatchGloss = {210, 210, 210};
constexpr KRColor kSwatchSlash = {255, 0, 0};

// The stack and the parameter rows.
constexpr KRColor kStackHeader = {70, 75, 80};
constexpr KRColor kGroupRow = {24, 25, 28};
constexpr KRColor kThumbnailEdge = {128, 128, 128};
constexpr KRColor kDropMarker = {0, 153, 255};
constexpr KRColor kTriggerMark = {150, 75, 75};
constexpr KRColor kTriggerMarkEdge = {190, 110, 110};

// The browser.
constexpr KRColor kBrowserHint = 0xFF797979;
constexpr KRColor kOtherTab = 0xFF3C4146;
constexpr KRColor kTileSurface = 0xFF2F3033;
constexpr KRColor kTileFrame = 0xFF186EA4;

// Dialogs.
constexpr KRColor kDialogSurface = 0xFF2F3033;
constexpr KRColor kDialogText = 0xFFAFAFAF;
constexpr KRColor kFooter = 0xFF2E3033;
constexpr KRColor kFooterRidge[] = {0xFF25292C, 0xFF232323, 0xFF767676};
constexpr KRColor kPathText = 0xFFC5C5C5;
constexpr KRColor kTextureSheet = 0xFF2E3033;
constexpr KRColor kTextureRule = 0xFF505050;
constexpr KRColor kFolderList = 0xFF232323;
constexpr KRColor kFolderRowText = 0xFFB4B4B4;

struct FolderRowColors {
    KRColor top, bottom, topEdge, leftEdge;
};
constexpr FolderRowColors kFolderRow = {0xFF3E3E3D, 0xFF2C2C2B, 0xFF5A5A59, 0xFF232322};
constexpr FolderRowColors kSelectedFolderRow = {0xFF1C72A8, 0xFF014068, 0xFF70A6C8, 0xFF0C3650};

// Filled by position, and the edges do not run clockwise: left, top, bottom, right. In both sets
// below, left and top are lighter than either face and bottom and right darker, which makes the
// button look raised.
struct ButtonColors {
    KRColor face, okFace, leftEdge, topEdge, bottomEdge, rightEdge;
};
constexpr ButtonColors kButton = {0xFF363636, 0xFF4B4B4B, 0xFF545454, 0xFF777777, 0xFF0C0C0C, 0xFF1C1C1C};
// Each of the six values is lighter than its partner in kButton, the face going from 0x36 to 0x53,
// so the whole button brightens and keeps its relief.
constexpr ButtonColors kHoveredButton = {0xFF535353, 0xFF5F5F5F, 0xFF6C6C6C,
                                         0xFF8A8A8A, 0xFF131313, 0xFF2A2A2A};

// The splash, About and System Info windows.
constexpr KRColor kPlate = 0xFF141516;
constexpr KRColor kPlateOutline = 0xFF646464;
constexpr KRColor kReportSurface = 0xFF3E4043;
constexpr KRFont kReportFont = {"Verdana", 12};
constexpr KRFont kReportLabelFont = {"Verdana", 12, KRFontStyle::Bold};

}  // namespace theme
