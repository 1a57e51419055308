/*
 * Builds a column of rows for the edited object's parameters and gives each row the control that
 * suits its kind. Rows are made from the top down and only when scrolling, resizing or tabbing
 * needs them, so the number of children is also the index of the next row to make. The controls
 * hold pointers into the object's parameters, which must therefore stay in place for as long as
 * the rows exist. Check boxes, choices, textures and colours run the parameter rules again when
 * they change.
 */
#include "editor/panels/object_controls.h"

#include <limits>

#include "editor/controls/check_box.h"
#include "editor/controls/color_picker.h"
#include "editor/controls/combo_box.h"
#include "editor/controls/float_control.h"
#include "editor/controls/float_pair.h"
#include "editor/controls/texture_box.h"
#include "editor/main_window.h"
#include "editor/panels/parameter_row.h"
#include "editor/panels/parameter_rules.h"
#include "editor/theme.h"

namespace {

constexpr int32_t kBottomMargin = 20;
constexpr KRSize kSwatchSize = {30, 17};
constexpr KRSize kChoiceSize = {110, 17};

}  // namespace

NBObjectControls::NBObjectControls(KRObject* parent, NimbrelInterface& owner)
    : KRPanel(parent, {}, {5, 5}), owner_(owner) {
    SetBackgroundColor(theme::kSurface);
}

void NBObjectControls::SetParameters(std::shared_ptr<LensObject> list) {
    const KRRedrawFreeze freeze(this);
    // The main window's field list points at controls that the next line deletes, so it is emptied
    // first.
    owner_.ClearNumericFields();
    DeleteChildren();
    // The old object is released only after the controls pointing into it are gone.
    edited_ = std::move(list);
    ApplyParameterRules();
    // The full height is set before the rows exist, so that the scroll range covers those not made
    // yet. The list must not be null here.
    SetSize({parent->GetSize().width, RowTop(edited_->parameters.size()) + kBottomMargin});
    CreateRowsInView();
}

// Adds up the heights of the rows above. Heights of 20, 20 and 40 would put row 2 at 40, and an
// index of 3, one past the end, gives the total of 80.
int32_t NBObjectControls::RowTop(size_t index) const {
    int32_t top = 0;
    for (const FlareParameter& above : std::span(edited_->parameters).first(index))
        top += NBCopyPaste::HeightFor(above);
    return top;
}

void NBObjectControls::CreateRowsAbove(int32_t y) {
    // There is no object until the first SetParameters, yet a resize can already call this.
    while (edited_ && children.size() < edited_->parameters.size()) {
        const auto index = static_cast<int32_t>(children.size());
        const int32_t top = RowTop(index);
        // The rows made are those that start above y. With rows 30 high and y at 200, tops 0 to
        // 180 give seven rows, and the eighth at 210 is left for later.
        if (top >= y) return;
        AddControls(CreateChild<NBCopyPaste>(this, owner_, top, *edited_, edited_->parameters[index]), index);
    }
}

void NBObjectControls::CreateRowsInView() {
    // The position goes negative as the list scrolls up: in an area 200 high at position -300,
    // rows are needed down to 500.
    CreateRowsAbove(parent->GetSize().height - GetPosition().y);
}

void NBObjectControls::CreateAllRows() {
    // No row starts as low as this limit, so nothing is left out.
    CreateRowsAbove(std::numeric_limits<int32_t>::max());
}

void NBObjectControls::SetPosition(KRPoint position) {
    // The rows are made for the new position before the move, so that no empty space scrolls into
    // view.
    CreateRowsAbove(parent->GetSize().height - position.y);
    KRPanel::SetPosition(position);
}

void NBObjectControls::AddControls(KRObject* row, int32_t index) {
    constexpr KRPoint place = NBCopyPaste::kControlPlace;
    FlareParameter& parameter = edited_->parameters[index];
    ParamValue& value = parameter.value;
    // The control reads the disabled state through this pointer, so a rule that changes it needs
    // no call to the control, only a repaint.
    uint8_t* state = &parameter.disabled;
    const auto drivesRules = [&](NBControl* control) {
        control->SetChangeHandler<&NBObjectControls::OnControlChanged>(this, index);
    };
    const auto addCheckBox = [&](KRPoint position, int32_t* checked) {
        drivesRules(
            CreateChild<NBCheckBox>(row, &owner_, position, NBCheckBox::kUsualSize, "", checked, state));
    };

    switch (parameter.kind) {
    case ParamKind::Slider:
        // Sliders and points join the Tab order but get no change handler here, so moving them
        // does not run the rules.
        CreateChild<NBControlFloat>(row, &owner_, nullptr, /*addToTabOrder=*/true, place, &value.slider,
                                    NumberFormat::Of(parameter), state);
        break;
    case ParamKind::Point:
        CreateChild<NBControlFloat2>(row, &owner_, /*addToTabOrder=*/true, place, &value.point.x,
                                     &value.point.y, NumberFormat::Of(parameter), state,
                                     parameter.offersLink ? &value.point.linked : nullptr);
        break;
    case ParamKind::Color:
        // Colours have a handler of their own because a pick can be cancelled, and the switches it
        // changed must then be put back.
        CreateChild<NBColorPicker>(row, owner_, place, kSwatchSize, &value.color, state)
            ->SetChangeHandler<&NBObjectControls::OnColorPicked>(this, index);
        // The box sits directly to the right of the swatch, 30 further along, and switches the
        // colour on or off.
        if (parameter.hasEnableBox) addCheckBox(place + KRPoint{kSwatchSize.width, 0}, &value.color.enabled);
        break;
    case ParamKind::Popup:
        drivesRules(CreateChild<NBComboBox>(row, owner_, place, kChoiceSize, parameter.choices, &value.choice,
                                            state));
        break;
    case ParamKind::Checkbox: addCheckBox(place, &value.checked); break;
    case ParamKind::Texture:
        drivesRules(CreateChild<NBTextureBox>(row, owner_, place, kChoiceSize, parameter.textureList,
                                              &value.texture, state));
        break;
    // A group is a row without a control.
    case ParamKind::Group: break;
    }
}

void NBObjectControls::ApplyParameterRules() {
    if (edited_) ApplyRules(*edited_);
}

// The index and the sender are not needed, since the rules run over the whole object. The repaint
// then shows rows whose state they changed.
void NBObjectControls::OnControlChanged(int32_t, NBControl&) {
    ApplyParameterRules();
    Repaint();
}

void NBObjectControls::OnColorPicked(int32_t index, NBControl& sender) {
    FlareParameter& color = edited_->parameters[index];
    if (static_cast<NBColorPicker&>(sender).Cancelled()) {
        RestoreColorSwitches(*edited_, color, savedColorSwitches_);
    } else {
        // What SwitchColorOn returns is kept, so that a cancelled pick can hand it to
        // RestoreColorSwitches.
        savedColorSwitches_ = SwitchColorOn(*edited_, color);
    }
    OnControlChanged(index, sender);
}

void NBObjectControls::OnSize() {
    const int32_t width = GetSize().width;
    // Rows follow the width only. Their heights must stay, because RowTop's sums depend on them.
    for (KRObject* row : children) row->SetSize({width, row->GetSize().height});
}
