/*
 * Builds a Win32 popup menu, changes the state of its items and reports which one was chosen.
 * Items are addressed by command id, and items_ remembers which menu holds each one, so that later
 * changes go to the right menu. Submenus are made when a first child arrives, so a parent has to
 * be added before its children; otherwise they land in the main menu.
 */
#include "uikit/popup_menu.h"

#include "framework/system/text.h"

namespace krsdk::ui {

namespace {

// Id 0 becomes command 1 and id 4 becomes command 5; choose takes the one off again. An id of -1
// would become 0, which choose reads as no choice.
UINT command_of(int32_t id) {
    return static_cast<UINT>(id) + 1;
}

}  // namespace

void popup_menu::add_item(int32_t id, int32_t parent, std::string_view text) {
    const auto known = items_.find(parent);
    const HMENU container = known == items_.end() ? handle() : submenu_of(parent, known->second);
    AppendMenuW(container, MF_STRING, command_of(id), Utf8ToWide(text).c_str());
    // Adding an id again replaces its record, so later calls reach the newest item and no longer
    // know of a submenu under the older one.
    items_[id] = {container};
}

void popup_menu::add_separator(int32_t id) {
    // Separators go into the main menu and are not recorded in items_, so they cannot be parents
    // and set_item_enabled passes over them.
    AppendMenuW(handle(), MF_SEPARATOR, command_of(id), nullptr);
}

HMENU popup_menu::submenu_of(int32_t id, item& parent) {
    // The submenu is made once and then reused. Attaching it to its item hands it to the
    // containing menu, whose DestroyMenu also destroys the submenus; freeing it separately would
    // destroy it twice.
    if (!parent.submenu) {
        parent.submenu = CreatePopupMenu();
        const MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_SUBMENU, .hSubMenu = parent.submenu};
        SetMenuItemInfoW(parent.container, command_of(id), /*by position=*/FALSE, &info);
    }
    return parent.submenu;
}

void popup_menu::set_item_enabled(int32_t id, bool enabled) {
    const auto known = items_.find(id);
    if (known == items_.end()) return;
    MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_STATE};
    GetMenuItemInfoW(known->second.container, command_of(id), /*by position=*/FALSE, &info);
    // The present state is read first so that a check mark survives; the other state bits are
    // replaced.
    info.fState = (info.fState & MFS_CHECKED) | (enabled ? MFS_ENABLED : MFS_DISABLED | MFS_GRAYED);
    SetMenuItemInfoW(known->second.container, command_of(id), /*by position=*/FALSE, &info);
}

// Blocks until the menu closes. TPM_RETURNCMD makes the call return the command id instead of a
// success flag: command 1 yields id 0, and 0, for a dismissed menu or a failure, yields nullopt.
std::optional<int32_t> popup_menu::choose(HWND owner, point position) const {
    const int32_t command = TrackPopupMenuEx(handle(), TPM_RETURNCMD, position.x, position.y, owner, nullptr);
    return command == 0 ? std::nullopt : std::optional(command - 1);
}

}  // namespace krsdk::ui
