// The "Preview" panel, and the editor's one way of turning a flare into pixels. Its settings change only
// what the editor shows, never the document.
#pragma once

#include <vector>

#include "flare/document.h"
#include "framework/panel.h"
#include "framework/timer.h"
#include "hostapi/effect.h"
#include "plugin/common/foreground.h"

class NBBitmapDisplay;
class NBStackWindow;
class NimbrelInterface;
struct FlareRequest;

// What the effect lends to the preview. The layers have 8 bits a channel and outlive the editor.
struct PreviewScene {
    bool useGpu = false;
    PF_EffectWorld* background = nullptr;
    Foreground foreground;
};

enum class LightPlace {
    Preview,  // where the user has put it
    Browser,  // the same in every tile
};

class NBPreviewWindow : public KRPanel {
public:
    NBPreviewWindow(KRObject* parent, NimbrelInterface& owner, const PreviewScene& scene);

    // From then on the picture shows the trigger area of the stack's selection.
    void SetStackWindow(const NBStackWindow& stackWindow) { stackWindow_ = &stackWindow; }
    // Until the editor closes.
    void StopUsingGpu() { scene_.useGpu = false; }

    // Renders the working document and shows it.
    void Render();

    // Fills all of `bitmap`. Null stands for the working document, at the preview's brightness and scale.
    void RenderDocumentToBitmap(KRBitmap& bitmap, const FlareDocument* document, LightPlace place);

private:
    void CreateControls();
    void RenderWorkingDocument(const PF_EffectWorld& frame, FlareRequest flare);
    void RenderFrame(const PF_EffectWorld& frame, const FlareDocument& document, const FlareRequest& flare,
                     const LensObject* triggerPreview = nullptr);
    void DimByForeground(KRSize size, FlareRequest& flare) const;
    // The layer whose shape the picture takes: the background, else the first foreground layer, or null.
    const PF_EffectWorld* ReferenceLayer() const;

    void MoveLightToCursor();
    void RewindAnimation();

    void OnLightDrag(KRMouseKind kind);
    void OnShowBG(KRMouseKind kind);
    void OnCaptureLost() override;
    void OnMouse(KRMouseKind kind) override;
    void OnPaint() override;
    void OnSize() override;
    void OnTimer(uint32_t value) override;

    NimbrelInterface& owner_;
    PreviewScene scene_;
    const NBStackWindow* stackWindow_ = nullptr;
    NBBitmapDisplay* display_ = nullptr;
    KRBitmap bitmap_;               // as large as the display
    std::vector<PF_Pixel> pixels_;  // the renderer's output, for every bitmap in turn

    // The flare animates while the light is dragged, and stands at time 0 otherwise.
    KRTimer animationTimer_;
    double lastTickMs_ = 0;
    double previewTimeMs_ = 0;

    // In percent.
    float previewBrightness_ = 100;
    float previewScale_ = 100;
    float previewX_ = 30;
    float previewY_ = 30;

    int32_t showGuides_ = 0;
    int32_t showBg_ = 0;
};
