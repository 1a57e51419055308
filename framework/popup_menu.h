// A context menu: built item by item on the stack, then tracked.
#pragma once

#include <string_view>

#include "framework/object.h"
#include "framework/system/owners.h"

class KRPopupMenu {
public:
    static constexpr int32_t kDismissed = 0;  // so no command has this id

    // As in AddItem(kPaste, "Paste", {.enabled = false}). A disabled item shows no check mark.
    struct ItemState {
        bool checked = false;
        bool enabled = true;
    };

    explicit KRPopupMenu(KRObject* owner);

    // Commands are numbers or the values of an enum.
    template <typename Command>
    void AddItem(Command command, std::string_view text, ItemState state = {false, true}) {
        Append(static_cast<int32_t>(command), text, state);
    }
    void AddSeparator();

    // Shows the menu at a point of the owner's client area and returns the chosen command. If the owner
    // is deleted meanwhile, the menu counts as dismissed.
    int32_t Track(KRPoint position) const;
    // For a right click. The owner first takes the focus.
    int32_t TrackAtCursor() const;

private:
    void Append(int32_t command, std::string_view text, ItemState state);

    KRWeak<KRObject> owner_;
    Owned<HMENU, DestroyMenu> menu_;
};
