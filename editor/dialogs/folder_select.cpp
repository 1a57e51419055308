/*
 * Shows the browser's folder tree as a flat list of rows, lets the user pick a folder or create
 * one, and takes a preset name. The constructor makes a row for each folder and lays them out once
 * all exist. Clicks move a single selection, and both NEW FOLDER and OK act on the folder it
 * stands on. OK leaves the path and the name in the public members for the caller.
 */
#include "editor/dialogs/folder_select.h"

#include <algorithm>
#include <utility>

#include "editor/browser/browser_window.h"
#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/input_dialog.h"
#include "editor/dialogs/popup_dialog.h"
#include "editor/icons.h"
#include "editor/main_window.h"
#include "framework/system/paths.h"
#include "framework/text_control.h"

namespace {

constexpr char kTitle[] = "Save Preset";
constexpr KRSize kDialogSize = {300, 372};
constexpr KRSize kListSize = {283, 301};
constexpr KRRect kNameField = {105, 312, 170, 17};
constexpr int kRowHeight = 20;
constexpr int kIndent = 15;

constexpr int32_t kNewFolder = 2;  // the button beside kOk and kCancel

}  // namespace

// One row of the list.
class NBFolderItem : public KRPanel {
public:
    NBFolderItem(KRObject* list, BrowserFolder& shown, int level)
        : KRPanel(list, {}, {kListSize.width, kRowHeight}), folder(shown), depth(level) {}

    void SetSelected(bool selected) {
        selected_ = selected;
        Repaint();
    }

    // Refers to the browser's own folder, so the row is valid only as long as that tree is.
    BrowserFolder& folder;
    const int depth;  // 0 for the root

private:
    void OnPaint() override {
        KRPainter painter(this);
        const auto [width, height] = GetSize();
        const theme::FolderRowColors& colors = selected_ ? theme::kSelectedFolderRow : theme::kFolderRow;
        painter.FillGradient(ClientRect(), colors.top, colors.bottom);
        painter.DrawLine({0, 0}, {width, 0}, colors.topEdge);
        painter.DrawLine({0, 0}, {0, height}, colors.leftEdge);
        if (hovering) painter.DrawRect({0, 0, width - 1, height - 1}, theme::kHoverFrame);
        // Each level shifts the icon and the name by kIndent: at depth 2 they start at 34 and 55.
        painter.DrawImage(icon_, {depth * kIndent + 4, 2});
        painter.DrawTextAt(folder.name, {depth * kIndent + 25, 3}, theme::kLabelFont, theme::kFolderRowText);
    }

    void OnMouse(KRMouseKind kind) override {
        if (IsHoverChange(kind)) Repaint();
    }

    KRBitmap icon_ = LoadIconBitmap(Icon::Folder);
    bool selected_ = false;
};

NBFolderSelect::NBFolderSelect(NimbrelInterface& owner)
    : KRWindow(&owner, {}, kDialogSize, kTitle), browser_(owner.Browser()) {
    CenterOnParent();
    nameEdit_ = CreateChild<KRTextControl>(this, kNameField.Position(), kNameField.Size());
    nameEdit_->LimitText(kMaxTypedNameLength);
    nameEdit_->SetFocus();

    AddButton<&NBFolderSelect::OnButton>(this, {115, 334, 78, 32}, "OK", kOk);
    AddButton<&NBFolderSelect::OnButton>(this, {200, 334, 78, 32}, "CANCEL", kCancel);
    AddButton<&NBFolderSelect::OnButton>(this, {15, 334, 90, 32}, "NEW FOLDER", kNewFolder);

    // The viewport stays as large as the visible list, while listPanel_ inside it grows with the
    // rows.
    KRPanel* viewport = CreateChild<KRPanel>(this, KRPoint{}, kListSize);
    listPanel_ = CreateChild<KRPanel>(viewport, KRPoint{}, kListSize);
    listPanel_->SetBackgroundColor(theme::kFolderList);
    scrollBar_ = CreateChild<NBScrollBar>(this, listPanel_);
    SetSizer(KRSizer::Column(
        {Expanding(KRSizer::Row({Stretch(), scrollBar_})), Gap(kDialogSize.height - kListSize.height)}));

    FillFolders(browser_.RootFolder(), 0);
    // Without a custom presets folder the root is chosen. Its row always exists, so selectedItem_
    // is not null from here on, and the other methods rely on that.
    if (!selectedItem_) Select(rows_.front());
    LayOutRows();
    AddInputHook();
}

// Walks the tree depth first, a folder before its children, so rows_ has the order of the screen.
// The first custom presets folder found becomes the selection, and later ones leave it alone.
void NBFolderSelect::FillFolders(BrowserFolder& folder, int depth) {
    rows_.push_back(MakeRow(folder, depth));
    if (folder.IsCustomPresets() && !selectedItem_) Select(rows_.back());
    for (const auto& child : folder.children) FillFolders(*child, depth + 1);
}

NBFolderItem* NBFolderSelect::MakeRow(BrowserFolder& folder, int depth) {
    NBFolderItem* row = CreateChild<NBFolderItem>(listPanel_, folder, depth);
    row->SetMouseHandler<&NBFolderSelect::OnFolderClicked>(this);
    return row;
}

// Must follow every change to rows_. The panel never gets shorter than the viewport: 10 rows need
// 200 pixels but get 301, while 20 rows get 400.
void NBFolderSelect::LayOutRows() {
    const int height = static_cast<int>(rows_.size()) * kRowHeight;
    listPanel_->SetSize({kListSize.width, std::max(height, kListSize.height)});
    listPanel_->SetSizer(KRSizer::Column({rows_.begin(), rows_.end()}));
}

void NBFolderSelect::Select(NBFolderItem* row) {
    if (selectedItem_) selectedItem_->SetSelected(false);
    selectedItem_ = row;
    row->SetSelected(true);
}

void NBFolderSelect::CreateFolder() {
    const auto name = AskName(this, NameKind::Folder);
    if (!name) return;
    BrowserFolder* folder = selectedItem_->folder.CreateSubFolder(*name);
    if (!folder) return ShowMessage(this, "Failed", "Failed to create new folder.");
    // Only noted here, since a reload now would delete the folders that the rows refer to.
    folderCreated_ = true;

    const KRRedrawFreeze freeze(this);
    // The new row goes straight below its parent, ahead of older children. The selected row is
    // always in rows_, so find never returns the end and the + 1 stays in range. The parent stays
    // selected, so a second new folder becomes a sibling.
    rows_.insert(std::ranges::find(rows_, selectedItem_) + 1, MakeRow(*folder, selectedItem_->depth + 1));
    LayOutRows();
}

// Fills the results before it checks them. A refused name leaves the dialog open, and the next OK
// overwrites both members.
void NBFolderSelect::Accept() {
    presetName = nameEdit_->GetText();
    folderPath = selectedItem_->folder.path;
    if (presetName.empty())
        ShowMessage(this, kTitle, "Please enter a preset name.");
    else if (!IsValidFileName(presetName))
        ShowMessage(this, kTitle, "Please enter a name that a file can have.");
    else
        CloseWith(kOk);
}

void NBFolderSelect::Close() {
    // The window goes first, since its rows show the folders that a reload deletes.
    KRWindow::Close();
    // The exchange clears the flag as it reads it, so a second call does not reload again.
    if (std::exchange(folderCreated_, false)) browser_.Reload();
}

void NBFolderSelect::OnPaint() {
    KRPainter painter(this);
    painter.Fill(theme::kFolderList);
    PaintFooter(painter, GetSize(), kListSize.height, theme::kFooter);
    painter.DrawTextAt("Preset Name:", {25, 312}, theme::kLabelFont, theme::kDialogText);
    PaintNameFrame(painter, {103, 308, 174, 23}, kNameField);
}

void NBFolderSelect::OnInputHook(KRInputEvent& event) {
    ScrollOnWheel(event, *scrollBar_);
}

void NBFolderSelect::OnFolderClicked(KRMouseKind kind) {
    // The cast holds because MakeRow alone registers this handler, and only on NBFolderItem rows.
    if (IsLeftPress(kind)) Select(static_cast<NBFolderItem*>(lastSender));
}

void NBFolderSelect::OnButton(KRMouseKind kind) {
    if (kind != KRMouseKind::LeftDown) return;
    switch (lastSenderId) {
    case kNewFolder: CreateFolder(); break;
    case kOk: Accept(); break;
    default: CloseWith(kCancel); break;
    }
}
