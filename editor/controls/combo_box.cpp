/*
 * Shows one entry of a list and stores its index in a value owned elsewhere. The list is split
 * once, at construction; painting and the menu both go through ShownIndex, so an index out of
 * range is never used to look up a choice. Choosing writes the index, then notifies the handler,
 * then the editor.
 */
#include "editor/controls/combo_box.h"

#include <numeric>

#include "editor/controls/choice_look.h"
#include "framework/popup_menu.h"
#include "framework/system/text.h"

namespace {

std::vector<std::string> SplitChoices(std::string_view list) {
    // Starts with one empty choice, so even an empty list yields an entry and index 0 is valid.
    // "A||B" gives three choices, the middle one empty.
    std::vector<std::string> choices(1);
    for (const char c : list) {
        if (c == '|') {
            choices.emplace_back();
        } else {
            choices.back() += c;
        }
    }
    return choices;
}

// Among the colour sources "Gradient" is stored after "Spectrum" but listed before it.
std::vector<int32_t> MenuOrder(const std::vector<std::string>& choices) {
    // The numbers are stored indices in the order in which the menu lists them: the entry stored
    // as 3 comes before the one stored as 2.
    if (choices.size() >= 4 && EqualsNoCase(choices[3], "Gradient")) return {0, 1, 3, 2};
    std::vector<int32_t> order(choices.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

}  // namespace

NBComboBox::NBComboBox(KRObject* parent, NimbrelInterface& owner, KRPoint position, KRSize size,
                       std::string_view choices, int32_t* value, const uint8_t* state)
    : NBControl(parent, &owner, KRRect::At(position, size), state),
      value_(value),
      choices_(SplitChoices(choices)) {
    *value_ = ShownIndex();
}

// Loading and undoing change the global values under a box that is already there.
int32_t NBComboBox::ShownIndex() const {
    // With three choices, -1 and 3 both show the first one. The stored value itself is left alone
    // here; the constructor and Choose are what write it.
    return *value_ >= 0 && *value_ < std::ssize(choices_) ? *value_ : 0;
}

void NBComboBox::OnPaint() {
    const KRSize size = GetSize();
    KRPainter painter(this);
    PaintChoiceBox(painter, size, hovering, !IsDisabled());
    PaintChoiceText(painter, choices_[ShownIndex()], size.width - kChoiceMarginsWithArrow, !IsDisabled());
    PaintChoiceArrow(painter, size, !IsDisabled());
}

void NBComboBox::OnMouse(KRMouseKind kind) {
    RepaintOnHover(kind);
    if (kind == KRMouseKind::LeftDown && !IsDisabled()) Choose();
}

void NBComboBox::Choose() {
    KRPopupMenu menu(this);
    // Item ids are stored indices plus one, whatever their place in the menu. Picking "Gradient"
    // returns 4 and stores 3.
    for (const int32_t index : MenuOrder(choices_))
        menu.AddItem(index + 1, choices_[index], {.checked = index == ShownIndex()});
    const int32_t chosen = menu.Track({0, GetSize().height});
    // Has to come before the subtraction, so that a dismissed menu leaves the value as it was and
    // notifies nobody.
    if (chosen == KRPopupMenu::kDismissed) return;
    *value_ = chosen - 1;
    NotifyChange();
    FinishGesture();
}
