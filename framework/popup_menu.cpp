#include "framework/popup_menu.h"

#include "framework/system/text.h"

KRPopupMenu::KRPopupMenu(KRObject* owner) : owner_(owner), menu_(CreatePopupMenu()) {}

void KRPopupMenu::Append(int32_t command, std::string_view text, ItemState state) {
    const UINT look = !state.enabled ? MFS_GRAYED : state.checked ? MFS_CHECKED : MFS_ENABLED;
    AppendMenuW(menu_.get(), MF_STRING | look, command, Utf8ToWide(text).c_str());
}

void KRPopupMenu::AddSeparator() {
    AppendMenuW(menu_.get(), MF_SEPARATOR, 0, nullptr);
}

int32_t KRPopupMenu::Track(KRPoint position) const {
    if (!owner_) return kDismissed;
    const KRPoint onScreen = owner_->ToScreen(position);
    const int32_t command =
        TrackPopupMenuEx(menu_.get(), TPM_RETURNCMD, onScreen.x, onScreen.y, owner_->hwnd, nullptr);
    return owner_ ? command : kDismissed;
}

int32_t KRPopupMenu::TrackAtCursor() const {
    if (!owner_) return kDismissed;
    const KRPoint cursor = owner_->CursorPosition();
    // A right click, unlike a left one, has not moved the focus, and any typing must end before the menu
    // acts.
    owner_->SetFocus();
    return Track(cursor);
}
