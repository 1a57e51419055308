/*
 * Shows the name of the texture that a TextureValue selects and lets the user choose another from
 * the renderer's list. The glass list opens as a menu, other lists in a modal browser. A choice
 * from either ends in Store, which writes index and name together, then notifies and has the
 * change recorded. The browser works on the value's own index, so cancelling it has to put the old
 * one back.
 */
#include "editor/controls/texture_box.h"

#include "editor/controls/choice_look.h"
#include "editor/dialogs/texture_browser.h"
#include "editor/main_window.h"
#include "framework/popup_menu.h"
#include "render/renderer.h"

NBTextureBox::NBTextureBox(KRObject* parent, NimbrelInterface& owner, KRPoint position, KRSize size,
                           TextureList list, TextureValue* value, const uint8_t* state)
    : NBControl(parent, &owner, KRRect::At(position, size), state), list_(list), value_(value) {}

const std::vector<TextureEntry>& NBTextureBox::Entries() const {
    return gRenderer->Textures(list_);
}

int32_t NBTextureBox::ShownIndex() const {
    // An index outside the list counts as 0 and the stored value stays as it is. An empty list
    // gives 0 too, so callers test for that before using the result.
    return value_->index >= 0 && value_->index < std::ssize(Entries()) ? value_->index : 0;
}

void NBTextureBox::OnPaint() {
    const KRSize size = GetSize();
    const bool hasMenu = list_ == TextureList::Glass;
    KRPainter painter(this);
    PaintChoiceBox(painter, size, hovering, !IsDisabled());
    if (hasMenu) PaintChoiceArrow(painter, size, !IsDisabled());
    if (Entries().empty()) return;
    PaintChoiceText(painter, Entries()[ShownIndex()].name,
                    size.width - (hasMenu ? kChoiceMarginsWithArrow : kChoiceMargins), !IsDisabled());
}

void NBTextureBox::OnMouse(KRMouseKind kind) {
    RepaintOnHover(kind);
    // With no entries there is nothing to choose, and Store could not look up a name.
    if (kind != KRMouseKind::LeftDown || IsDisabled() || Entries().empty()) return;
    if (list_ == TextureList::Glass) {
        ChooseFromMenu();
    } else {
        ChooseInBrowser();
    }
}

void NBTextureBox::ChooseFromMenu() {
    KRPopupMenu menu(this);
    const auto count = static_cast<int32_t>(Entries().size());
    for (int32_t index = 0; index < count; ++index) {
        // "None", the images, the custom layers.
        if (index == 1 || index == count - kCustomLayerCount) menu.AddSeparator();
        // Ids are one above the index: entry 0 has id 1, and Store gets the id less one.
        menu.AddItem(index + 1, Entries()[index].name, {.checked = index == ShownIndex()});
    }
    const int32_t chosen = menu.Track({0, GetSize().height});
    if (chosen != KRPopupMenu::kDismissed) Store(chosen - 1);
}

void NBTextureBox::ChooseInBrowser() {
    // The browser starts from an index that is in the list, while `before` keeps the stored one,
    // even if out of range, for a cancel.
    const int32_t before = std::exchange(value_->index, ShownIndex());
    if (NBTextureBrowser(this, *owner_, value_->index).RunModal() == KRWindow::kOk)
        return Store(ShownIndex());
    value_->index = before;
    owner_->DocumentChanged(Change::Refresh);
}

void NBTextureBox::Store(int32_t index) {
    value_->Set(index, Entries()[index].name);
    NotifyChange();
    owner_->DocumentChanged(Change::Record);
}
