// The "Save Preset" dialog: a folder of the browser's tree, perhaps a new one, and a name.
#pragma once

#include <string>
#include <vector>

#include "framework/window.h"

struct BrowserFolder;
class KRPanel;
class KRTextControl;
class NBBrowserWindow;
class NBFolderItem;
class NBScrollBar;
class NimbrelInterface;

class NBFolderSelect : public KRWindow {
public:
    explicit NBFolderSelect(NimbrelInterface& owner);

    // Once the result is kOk.
    std::string folderPath;  // ends in a slash
    std::string presetName;  // a valid file name

private:
    void FillFolders(BrowserFolder& folder, int depth);
    NBFolderItem* MakeRow(BrowserFolder& folder, int depth);
    void LayOutRows();
    void Select(NBFolderItem* row);
    void CreateFolder();
    void Accept();

    void Close() override;
    void OnPaint() override;
    void OnInputHook(KRInputEvent& event) override;
    void OnFolderClicked(KRMouseKind kind);
    void OnButton(KRMouseKind kind);

    NBBrowserWindow& browser_;
    KRTextControl* nameEdit_;
    KRPanel* listPanel_;
    NBScrollBar* scrollBar_;
    std::vector<NBFolderItem*> rows_;  // from the top
    NBFolderItem* selectedItem_ = nullptr;
    bool folderCreated_ = false;
};
