// A context menu of the system's. Items have ids from 0; an item's command id is one more, since 0 is the
// system's word for "nothing chosen".
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <unordered_map>

#include "framework/system/owners.h"
#include "uikit/geometry.h"

namespace krsdk::ui {

class popup_menu {
public:
    static constexpr int32_t no_parent = -1;

    popup_menu() : menu_(CreatePopupMenu()) {}
    virtual ~popup_menu() = default;

    // An item with a known parent goes into that parent's submenu; any other into the main menu.
    void add_item(int32_t id, int32_t parent, std::string_view text);
    void add_separator(int32_t id);
    void set_item_enabled(int32_t id, bool enabled);

    // Opens the menu at a position in screen pixels, and waits for the id of the item chosen.
    std::optional<int32_t> choose(HWND owner, point position) const;
    HMENU handle() const { return menu_.get(); }

private:
    struct item {
        HMENU container;
        HMENU submenu = nullptr;  // owned by the container
    };

    HMENU submenu_of(int32_t id, item& parent);

    Owned<HMENU, DestroyMenu> menu_;
    std::unordered_map<int32_t, item> items_;
};

}  // namespace krsdk::ui
