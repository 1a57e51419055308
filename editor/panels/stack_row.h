// One row of the stack: a lens object's thumbnail, name, brightness and scale, and its three buttons.
#pragma once

#include <memory>
#include <optional>

#include "editor/controls/interfaces.h"
#include "flare/document.h"
#include "framework/panel.h"
#include "framework/timer.h"

class NBButton;
class NBControlFloat;
class NBObjectStack;
class NBStackWindow;
class NimbrelInterface;

class NBStackObject : public KRPanel, public NBParent {
public:
    NBStackObject(KRObject* parent, NimbrelInterface& owner, NBStackWindow& stackWindow, NBObjectStack& stack,
                  int32_t top, std::shared_ptr<LensObject> object);

    const LensObject* Object() const { return object_.get(); }

    // Brings the buttons and the thumbnail up to date with the object. A row out of sight, also one in a
    // hidden panel, draws its thumbnail when it is next painted.
    void Refresh();

    void PaintChildBackground(KRPainter& painter, KRPoint position, KRSize size) override;
    void OnPaint() override;
    void OnSize() override;
    void OnMouse(KRMouseKind kind) override;
    void OnCaptureLost() override;
    void OnTimer(uint32_t value) override;

private:
    struct Drag {
        int32_t startY;
        bool underWay = false;  // the pointer has been far enough from `startY`
    };

    NBControlFloat* CreateField(Param id, KRPoint position);
    void CreateButtons();
    void ShowSwitches();
    void RenderThumbnail();
    void DrawThumbnail();
    KRColor FaceColor() const;
    void BeginDrag();
    void ContinueDrag();
    void Drop();
    void ShowMenu();
    void OnButton(KRMouseKind kind);

    const std::shared_ptr<LensObject> object_;  // the label and the fields point into it
    NimbrelInterface& owner_;
    NBStackWindow& stackWindow_;
    NBObjectStack& stack_;
    NBButton* hideButton_ = nullptr;
    NBButton* soloButton_ = nullptr;
    NBControlFloat* brightnessField_;
    NBControlFloat* scaleField_;
    const KRBitmap brightnessIcon_, scaleIcon_;
    KRBitmap thumbnail_;
    bool thumbnailDue_ = false;  // the object has changed since the row was last seen
    std::optional<Drag> drag_;
    KRTimer thumbnailTimer_{this};
};
