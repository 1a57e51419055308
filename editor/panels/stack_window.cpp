#include "editor/panels/stack_window.h"

#include "editor/controls/button.h"
#include "editor/controls/color_picker.h"
#include "editor/controls/scroll_bar.h"
#include "editor/dialogs/folder_select.h"
#include "editor/dialogs/popup_dialog.h"
#include "editor/main_window.h"
#include "editor/options.h"
#include "editor/panels/editor_window.h"
#include "editor/panels/object_stack.h"
#include "editor/panels/preview_window.h"
#include "editor/panels/save_flow.h"
#include "editor/theme.h"
#include "framework/painter.h"
#include "framework/popup_menu.h"

namespace {

constexpr int32_t kHeaderHeight = 70;
constexpr int32_t kHeaderTextX = 115;
constexpr KRSize kThumbnailSize = {81, 52};

// The swatch and its label show only in a window wider than these.
constexpr int32_t kWidthForColor = 375;
constexpr int32_t kWidthForColorLabel = 440;

enum class StackCommand { SortByType = 1, SortByName, ClearAll, CopyObject, PasteObject, DuplicateObject };

bool PreviewsTrigger(const LensObject* object) {
    return object && object->Checked(Param::PreviewTrigger);
}

}  // namespace

NBStackWindow::NBStackWindow(KRObject* parent, NimbrelInterface& owner, NBPreviewWindow& previewWindow,
                             NBEditorWindow& editorWindow, FlareDocument& document)
    : KRPanel(parent, {}, {464, 300}),
      document_(document),
      owner_(owner),
      previewWindow_(previewWindow),
      editorWindow_(editorWindow),
      globalThumbnail_(CreateBlankBitmap(kThumbnailSize)) {
    objectStack_ = CreateChild<NBObjectStack>(this, owner, document);
    CreateHeader();
    const KRSizer switches = KRSizer::Row({addButton_, screenButton_, Gap(25), globalColor_});
    SetSizer(KRSizer::Column(
        {Gap(22), KRSizer::Row({Gap(kHeaderTextX), KRSizer::Column({Gap(16), switches}), Stretch()}), Gap(12),
         Expanding(KRSizer::Row({Expanding(objectStack_), &objectStack_->ScrollBar()}))}));

    objectStack_->Rebuild(/*immediate=*/false);
    editorWindow_.ShowObject(nullptr);
    RenderThumbnail();
}

void NBStackWindow::CreateHeader() {
    globalColor_ = CreateChild<NBColorPicker>(this, owner_, KRPoint{}, KRSize{35, 21},
                                              &document_.Value(Param::Color).color);
    saveButton_ =
        CreateChild<NBButton>(this, this, KRPoint{0, 22},
                              NBButtonImages{Icon::SavePreset, Icon::SavePreset, Icon::SavePresetHover});
    saveButton_->SetMouseHandler<&NBStackWindow::OnSaveClicked>(this);
    anchors.push_back({saveButton_, KRAnchor::Edge::Right, 15});

    addButton_ = CreateChild<NBButton>(this, this, KRPoint{},
                                       NBButtonImages{Icon::BlendAdd, Icon::BlendAddOn, Icon::BlendAddHover});
    addButton_->SetMouseHandler<&NBStackWindow::OnBlendToggle>(this, BlendMode::Add);
    screenButton_ =
        CreateChild<NBButton>(this, this, KRPoint{},
                              NBButtonImages{Icon::BlendScreen, Icon::BlendScreenOn, Icon::BlendScreenHover});
    screenButton_->SetMouseHandler<&NBStackWindow::OnBlendToggle>(this, BlendMode::Screen);
    SetBlendToggle(document_.Choice<BlendMode>(Param::BlendMode));
}

void NBStackWindow::SelectObject(const LensObject* object, bool scrollIntoView, bool force) {
    if (object == Selected() && !force) return;
    const bool previewedTrigger = PreviewsTrigger(Selected());
    const int index = document_.IndexOf(object);
    RepaintSelection();
    selected_ = index < 0 ? nullptr : document_.objects[index];
    RepaintSelection();

    if (selected_ && scrollIntoView) objectStack_->ScrollToRow(index);
    Update();
    editorWindow_.ShowObject(selected_);
    if (previewedTrigger || PreviewsTrigger(Selected())) previewWindow_.Render();
}

void NBStackWindow::RepaintSelection() {
    if (selected_) {
        objectStack_->RepaintRowOf(Selected());
    } else {
        Repaint();
    }
}

void NBStackWindow::RenderThumbnail() {
    previewWindow_.RenderDocumentToBitmap(globalThumbnail_, nullptr, LightPlace::Preview);
}

void NBStackWindow::Refresh(bool immediate) {
    RenderThumbnail();
    objectStack_->Rebuild(immediate);
    objectStack_->RefreshRows();
    Repaint();
}

void NBStackWindow::SetBlendToggle(BlendMode mode) {
    addButton_->SetToggled(mode != BlendMode::Screen);
    screenButton_->SetToggled(mode == BlendMode::Screen);
    document_.Value(Param::BlendMode).choice = static_cast<int32_t>(mode);
}

void NBStackWindow::OnBlendToggle(KRMouseKind kind) {
    if (kind != KRMouseKind::LeftDown) return;
    SetBlendToggle(BlendMode{lastSenderId});
    owner_.DocumentChanged(Change::Record);
}

void NBStackWindow::ResetGlobalParameters() {
    ResetParameters(document_.parameters);
    SetBlendToggle(gDefaultBlendScreen ? BlendMode::Screen : document_.Choice<BlendMode>(Param::BlendMode));
}

void NBStackWindow::LoadDocument(const FlareDocument& source, bool replace) {
    const LensObject* toSelect = nullptr;
    {
        const KRRedrawFreeze freeze(this);
        if (replace) {
            ReplaceFlare(source);
        } else {
            toSelect = AppendObjects(source);
        }
        objectStack_->Rebuild(/*immediate=*/replace);
    }
    editorWindow_.RecordNewValues();
    SelectObject(toSelect, /*scrollIntoView=*/true);
}

void NBStackWindow::ReplaceFlare(const FlareDocument& source) {
    SelectObject(nullptr);
    document_.CopyFrom(source);
    SetBlendToggle(document_.Choice<BlendMode>(Param::BlendMode));
}

// Returns the first that was added, if any.
const LensObject* NBStackWindow::AppendObjects(const FlareDocument& source) {
    const LensObject* first = nullptr;
    for (const auto& object : source.objects) {
        LensObject* added = document_.AddObject(object->type);
        if (added) CopyLensObject(*added, *object);
        if (!first) first = added;
    }
    return first;
}

void NBStackWindow::DeleteObject(const LensObject& object) {
    const int index = document_.IndexOf(&object);
    if (index < 0) return;
    const bool wasSelected = &object == Selected();
    document_.objects.erase(document_.objects.begin() + index);
    objectStack_->Rebuild(/*immediate=*/false);
    if (wasSelected) SelectObject(index > 0 ? document_.objects[index - 1].get() : nullptr);
    owner_.DocumentChanged(Change::Record);
}

void NBStackWindow::ClearAll() {
    if (!Confirm(&owner_, "Confirm", "Are you sure you want to clear all?")) return;
    ResetGlobalParameters();
    SelectObject(nullptr);
    document_.ClearObjects();
    editorWindow_.RecordNewValues();
}

void NBStackWindow::ShowMenu(KRMouseKind kind) {
    if (kind != KRMouseKind::LeftDown) return;
    const bool hasSelection = selected_ != nullptr;
    KRPopupMenu menu(this);
    menu.AddItem(StackCommand::SortByType, "Sort by Type");
    menu.AddItem(StackCommand::SortByName, "Sort by Name");
    menu.AddSeparator();
    menu.AddItem(StackCommand::ClearAll, "Clear All");
    menu.AddSeparator();
    menu.AddItem(StackCommand::DuplicateObject, "Duplicate Object", {.enabled = hasSelection});
    menu.AddItem(StackCommand::CopyObject, "Copy Object", {.enabled = hasSelection});
    menu.AddItem(StackCommand::PasteObject, "Paste Object",
                 {.enabled = owner_.lensObjectClipboard.has_value()});

    switch (StackCommand{menu.Track({GetSize().width - kPanelMenuInset, 0})}) {
    case StackCommand::SortByType: return Sort(SortObjectsByType);
    case StackCommand::SortByName: return Sort(SortObjectsByName);
    case StackCommand::ClearAll: return ClearAll();
    case StackCommand::DuplicateObject: return owner_.DuplicateObject();
    case StackCommand::CopyObject: owner_.lensObjectClipboard = *selected_; return;
    case StackCommand::PasteObject: return PasteObject();
    }
}

void NBStackWindow::Sort(void (*sort)(ObjectList& objects)) {
    sort(document_.objects);
    const KRRedrawFreeze freeze(this);
    owner_.DocumentChanged(Change::Record);
}

void NBStackWindow::PasteObject() {
    const LensObject& copied = *owner_.lensObjectClipboard;
    if (copied.type == LensObjectType::Globals) return;
    LoadDocument(FlareOf(std::make_shared<LensObject>(copied)), /*replace=*/false);
}

void NBStackWindow::OnSaveClicked(KRMouseKind kind) {
    if (kind == KRMouseKind::LeftDown) SavePreset();
}

void NBStackWindow::SavePreset() {
    NBFolderSelect dialog(owner_);
    if (dialog.RunModal() == KRWindow::kOk)
        SaveAsPreset(owner_, document_, dialog.presetName, dialog.folderPath.c_str());
}

void NBStackWindow::PaintChildBackground(KRPainter& painter, KRPoint, KRSize) {
    painter.Fill(selected_ ? theme::kStackHeader : theme::kSelected);
}

void NBStackWindow::OnWheel(int32_t value) {
    objectStack_->ScrollBar().ScrollByWheel(value);
}

void NBStackWindow::OnPaint() {
    const int32_t width = GetSize().width;
    KRPainter painter(this);
    painter.Fill(theme::kPanel);
    painter.FillRect({0, 0, width, kHeaderHeight}, selected_ ? theme::kStackHeader : theme::kSelected);
    painter.DrawLine({0, 0}, {width, 0}, selected_ ? theme::kUnselectedEdge : theme::kSelectedEdge);
    painter.DrawImage(globalThumbnail_, {9, 8});
    painter.DrawTextAt("Global Parameters", {kHeaderTextX, 8}, theme::kNameFont, theme::kNameText);
    if (width > kWidthForColorLabel)
        painter.DrawTextAt("Global Color", {260, 43}, theme::kLabelFont, theme::kNameText);
}

void NBStackWindow::OnMouse(KRMouseKind kind) {
    if (kind == KRMouseKind::LeftDown && CursorPosition().y < kHeaderHeight) SelectObject(nullptr);
}

void NBStackWindow::OnSize() {
    globalColor_->Show(GetSize().width > kWidthForColor);
}
