// The flare editor's main window: the docked panels, the menus and buttons, the keys and the history.
#pragma once

#include <optional>
#include <vector>

#include "editor/history.h"
#include "editor/key_table.h"
#include "editor/preferences_format.h"
#include "flare/document.h"
#include "framework/timer.h"
#include "framework/window.h"
#include "hostapi/effect.h"

class NBBrowserWindow;
class NBControlFloat;
class NBEditorWindow;
class NBPanelManager;
class NBPreviewWindow;
class NBStackWindow;
class NBSystemButton;
struct PreviewScene;

// What follows a change of the document. Each does all that those before it do.
enum class Change {
    Preview,  // the preview is rendered again: a step of a drag
    Refresh,  // so are the stack's rows and thumbnails
    Record,   // and the change becomes a step of the history: the end of every edit
};

enum class MainMenu : int32_t { File, Edit, View };

class NimbrelInterface : public KRWindow {
public:
    // Edits `document` in place; RunModal's result says whether the caller is to keep it.
    NimbrelInterface(KRWindow* owner, FlareDocument& document, const PF_InData& in,
                     const PreviewScene& scene);

    FlareDocument& Document() { return document_; }
    const PF_InData& InData() const { return inData_; }

    // Built in this order, so the constructor of one cannot use those after it.
    NBPreviewWindow& Preview() { return *previewWindow_; }
    NBEditorWindow& Editor() { return *editorWindow_; }
    NBStackWindow& Stack() { return *stackWindow_; }
    NBBrowserWindow& Browser() { return *browserWindow_; }

    void DocumentChanged(Change change);
    void StepHistory(HistoryStep step);
    void DuplicateObject();
    void ResetWindowLayout();
    void RunCommand(EditorCommand command);
    // `title` is in this window's client area.
    void ShowMenu(MainMenu menu, KRRect title);

    void BuildKeyTable(KeyMode mode) { keyMode_ = mode; }

    // The fields that Tab steps through, in order.
    void AddNumericField(NBControlFloat& field) { numericFields_.push_back(&field); }
    void ClearNumericFields();
    void SetCurrentField(const NBControlFloat& field);

    // Works after the window has closed. False if the file could not be written.
    bool WritePreferences() const;

    // Asks whether the changes may be thrown away.
    bool CanClose() override;

    // Filled by "Copy Object" and "Copy Settings".
    std::optional<LensObject> lensObjectClipboard;

private:
    void CreatePanels(const PreviewScene& scene);
    void CreateBars();
    void RestoreGeometry(const WindowGeometry& stored);
    void RestorePanels(const Preferences& stored);
    void TrackGeometry();

    void SelectNeighbour(int direction);
    void StepField(int direction);
    void ScrollPanelUnderCursor(int32_t wheel);

    void OnButton(KRMouseKind kind);
    void OnInputHook(KRInputEvent& event) override;
    void OnPaint() override;
    void OnTimer(uint32_t value) override;
    void OnDestroy() override;

    FlareDocument& document_;
    const PF_InData& inData_;
    UndoHistory history_;

    KeyMode keyMode_ = KeyMode::Normal;
    std::vector<NBControlFloat*> numericFields_;
    int currentField_ = -1;

    WindowGeometry geometry_;  // as last seen while not maximised
    KRTimer geometryTimer_;

    NBSystemButton* undoButton_ = nullptr;
    NBSystemButton* redoButton_ = nullptr;
    NBPanelManager* panelManager_ = nullptr;
    NBPreviewWindow* previewWindow_ = nullptr;
    NBEditorWindow* editorWindow_ = nullptr;
    NBStackWindow* stackWindow_ = nullptr;
    NBBrowserWindow* browserWindow_ = nullptr;
};
