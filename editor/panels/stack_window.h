// The "Stack" panel: the lens objects in drawing order, under a header that stands for the global
// parameters. It keeps the editor's selection.
#pragma once

#include <memory>

#include "editor/controls/interfaces.h"
#include "editor/panels/object_list.h"
#include "flare/document.h"
#include "framework/panel.h"

class NBButton;
class NBColorPicker;
class NBEditorWindow;
class NBObjectStack;
class NBPreviewWindow;
class NimbrelInterface;

// A panel's menu opens this far from the right edge, under its button.
constexpr int32_t kPanelMenuInset = 22;

class NBStackWindow : public KRPanel, public NBParent, public NBScroll {
public:
    // Starts with the global parameters selected, and has the editor window show them.
    NBStackWindow(KRObject* parent, NimbrelInterface& owner, NBPreviewWindow& previewWindow,
                  NBEditorWindow& editorWindow, FlareDocument& document);

    // Null stands for the global parameters.
    LensObject* Selected() const { return selected_.get(); }
    void SelectObject(const LensObject* object, bool scrollIntoView = false, bool force = false);

    // Brings the rows and the thumbnails up to date with the document. Unless `immediate`, rows slide.
    void Refresh(bool immediate);
    // Shows the mode, and stores it in the document.
    void SetBlendToggle(BlendMode mode);
    void ResetGlobalParameters();

    // Each of these is one step of the history.
    void LoadDocument(const FlareDocument& source, bool replace);
    void DeleteObject(const LensObject& object);
    void ClearAll();

    void SavePreset();
    // The mouse handler of the panel's menu button.
    void ShowMenu(KRMouseKind kind);

    void PaintChildBackground(KRPainter& painter, KRPoint position, KRSize size) override;
    void OnWheel(int32_t value) override;
    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;
    void OnSize() override;

private:
    void CreateHeader();
    void RepaintSelection();
    void RenderThumbnail();
    void ReplaceFlare(const FlareDocument& source);
    const LensObject* AppendObjects(const FlareDocument& source);
    void PasteObject();
    void Sort(void (*sort)(ObjectList& objects));
    void OnBlendToggle(KRMouseKind kind);
    void OnSaveClicked(KRMouseKind kind);

    FlareDocument& document_;
    std::shared_ptr<LensObject> selected_;
    NimbrelInterface& owner_;
    NBPreviewWindow& previewWindow_;
    NBEditorWindow& editorWindow_;
    NBObjectStack* objectStack_ = nullptr;
    NBButton* saveButton_ = nullptr;
    NBButton* addButton_ = nullptr;
    NBButton* screenButton_ = nullptr;
    NBColorPicker* globalColor_ = nullptr;
    KRBitmap globalThumbnail_;
};
