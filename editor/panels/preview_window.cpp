/*
 * Renders flares into bitmaps, both the main preview with its overlays and small thumbnails.
 * RenderDocumentToBitmap picks what to draw, RenderFrame draws it into the shared pixels_, and the
 * result is copied to the bitmap. Pressing on the picture captures the mouse and starts a timer;
 * until the capture is lost, moves and ticks render again. The light's position and the
 * animation's time belong to this window and not to the document.
 */
#include "editor/panels/preview_window.h"

#include <algorithm>

#include "editor/controls/bitmap_display.h"
#include "editor/controls/check_box.h"
#include "editor/controls/float_pair.h"
#include "editor/dialogs/popup_dialog.h"
#include "editor/main_window.h"
#include "editor/options.h"
#include "editor/panels/preview_overlays.h"
#include "editor/panels/stack_window.h"
#include "editor/theme.h"
#include "framework/system/clock.h"
#include "hostapi/pixels.h"
#include "plugin/common/host_guard.h"
#include "render/renderer.h"

namespace {

constexpr uint32_t kAnimationTickMs = 30;
constexpr int32_t kMaxThumbnailWidth = 200;  // anything wider is the main preview
constexpr Vec2 kBrowserLight = {0.3f, 0.3f};
constexpr float kLoneObjectGain = 3.5f;
constexpr int kMaxPasses = 2;  // after a crash, one more on the CPU
constexpr uint8_t kNoLayersState = kParamDisabled;

// Most objects are too faint to be made out on their own, and a hidden one still has its thumbnail.
FlareDocument ShownAlone(const FlareDocument& document) {
    FlareDocument copy;
    copy.CopyFrom(document);
    // The document must hold an object, since front() is taken without a test.
    LensObject& object = *copy.objects.front();
    object.hidden = false;
    if (object.type != LensObjectType::Glow && object.type != LensObjectType::Streak)
        object.Value(Param::Brightness).slider *= kLoneObjectGain;
    return copy;
}

// The bitmap must have the frame's size, since rows are matched by number.
void CopyToBitmap(const PF_EffectWorld& frame, KRBitmap& bitmap) {
    bitmap.EditRows([&frame](int y, std::span<uint32_t> row) {
        std::ranges::transform(WorldRow<PF_Pixel>(frame, y), row.begin(), [](PF_Pixel pixel) {
            return KRColor(pixel.red, pixel.green, pixel.blue).Argb();
        });
    });
}

}  // namespace

NBPreviewWindow::NBPreviewWindow(KRObject* parent, NimbrelInterface& owner, const PreviewScene& scene)
    : KRPanel(parent, {}, {480, 300}), owner_(owner), scene_(scene), animationTimer_(this) {
    // OnSize reads display_, so the controls have to exist first.
    CreateControls();
    OnSize();
}

void NBPreviewWindow::CreateControls() {
    const auto percentField = [this](float* value, float maximum) {
        return CreateChild<NBControlFloat>(this, &owner_, nullptr, /*addToTabOrder=*/false, KRPoint{}, value,
                                           NumberFormat{0, maximum, SliderDisplay::Percent});
    };
    const auto checkBox = [this](std::string_view label, int32_t* value, const uint8_t* state = nullptr) {
        return CreateChild<NBCheckBox>(this, &owner_, KRPoint{}, NBCheckBox::kUsualSize, label, value, state);
    };

    display_ = CreateChild<NBBitmapDisplay>(this, KRPoint{}, KRSize{}, bitmap_);
    display_->SetMouseHandler<&NBPreviewWindow::OnLightDrag>(this);
    auto* brightness = percentField(&previewBrightness_, 1000);
    auto* scale = percentField(&previewScale_, 500);
    auto* position = CreateChild<NBControlFloat2>(this, &owner_, /*addToTabOrder=*/false, KRPoint{},
                                                  &previewX_, &previewY_, NumberFormat{});
    auto* guides = checkBox("Guides", &showGuides_);
    // A box with a state byte records its clicks in the history, so this has one only to be disabled.
    auto* showBg = checkBox("Show BG", &showBg_, ReferenceLayer() ? nullptr : &kNoLayersState);
    showBg->SetMouseHandler<&NBPreviewWindow::OnShowBG>(this);

    SetSizer(KRSizer::Column(
        {Expanding(display_), Gap(4), KRSizer::Row({Gap(175), brightness, Gap(170), position, Stretch()}),
         Gap(5), KRSizer::Row({Gap(175), scale, Gap(47), guides, Gap(35), showBg, Stretch()}), Gap(2)}));
}

const PF_EffectWorld* NBPreviewWindow::ReferenceLayer() const {
    // The background comes first, then the first foreground layer that is set. Null means that
    // there is neither, which also disables the Show BG box.
    if (scene_.background) return scene_.background;
    for (const PF_EffectWorld* layer : scene_.foreground.worlds) {
        if (layer) return layer;
    }
    return nullptr;
}

void NBPreviewWindow::Render() {
    // Null stands for the document being edited.
    RenderDocumentToBitmap(bitmap_, nullptr, LightPlace::Preview);
    RepaintStaleControls(*this);
    display_->RepaintNow();
}

void NBPreviewWindow::RenderDocumentToBitmap(KRBitmap& bitmap, const FlareDocument* document,
                                             LightPlace place) {
    const auto [width, height] = bitmap.GetSize();
    if (width < 1 || height < 1) return;
    // The buffer grows to the largest picture asked for and does not shrink here. rowbytes follows
    // the bitmap's width, so a smaller picture uses the front of it.
    pixels_.resize(std::max(pixels_.size(), static_cast<size_t>(width) * height));
    const PF_EffectWorld frame = {.data = pixels_.data(),
                                  .rowbytes = width * static_cast<int32_t>(sizeof(PF_Pixel)),
                                  .width = width,
                                  .height = height};
    const bool followsPreview = place == LightPlace::Preview;
    // The position is in percent and the light in fractions of the frame: 50 becomes 0.5.
    const FlareRequest flare = {.light = followsPreview ? Vec2{previewX_, previewY_} * 0.01f : kBrowserLight};

    // A document of one object is shown by that object, even if it is hidden; any other count is
    // drawn as it stands.
    if (!document) {
        RenderWorkingDocument(frame, flare);
    } else if (document->objects.size() == 1) {
        FlareDocument alone = ShownAlone(*document);
        // With the preview's light, the object also takes the edited flare's colour instead of its
        // own document's.
        if (followsPreview) alone.Value(Param::Color) = owner_.Document().Value(Param::Color);
        RenderFrame(frame, alone, flare);
    } else {
        RenderFrame(frame, *document, flare);
    }
    CopyToBitmap(frame, bitmap);
}

void NBPreviewWindow::RenderWorkingDocument(const PF_EffectWorld& frame, FlareRequest flare) {
    flare.brightness = previewBrightness_;
    flare.scale = previewScale_;
    // A narrow picture gets the flare without layers, guides or trigger preview.
    if (frame.width <= kMaxThumbnailWidth) return RenderFrame(frame, owner_.Document(), flare);

    // Comes before the drawing because it works on the brightness to draw with; background and
    // guides go on top of the finished picture.
    if (showBg_) DimByForeground({frame.width, frame.height}, flare);
    RenderFrame(frame, owner_.Document(), flare, stackWindow_ ? stackWindow_->Selected() : nullptr);
    if (showBg_ && scene_.background) CompositeBackground(owner_.InData(), *scene_.background, frame);
    if (showGuides_) DrawGuides(frame);
}

void NBPreviewWindow::DimByForeground(KRSize size, FlareRequest& flare) const {
    // Past this test some foreground layer is set, so ReferenceLayer cannot return null.
    if (scene_.foreground.worlds == LayerWorlds{}) return;
    const PF_EffectWorld& layer = *ReferenceLayer();
    const KRRect fitted = FitLayer(layer, size);
    // Turns a place in the frame into one in the layer's pixels. In a frame of 480 by 300, a layer
    // of 1920 by 1080 sits at y 15 and is 270 high; a light at 0.5, 0.5 is then 960 across and
    // (150 - 15) / 270 * 1080 = 540 down, the layer's middle.
    const LightLocation light = {(size.width * flare.light.x - fitted.x) / fitted.width * layer.width,
                                 (size.height * flare.light.y - fitted.y) / fitted.height * layer.height};
    // Should the host fail, the preview merely shows the light undimmed.
    SampleForegroundLayers(owner_.InData(), scene_.foreground, light, flare.brightness);
}

void NBPreviewWindow::RenderFrame(const PF_EffectWorld& frame, const FlareDocument& document,
                                  const FlareRequest& flare, const LensObject* triggerPreview) {
    const FrameRequest request = {.output = frame,
                                  .frameWidth = frame.width,
                                  .frameHeight = frame.height,
                                  .timeSeconds = static_cast<float>(previewTimeMs_ * 0.001),
                                  .useGpu = scene_.useGpu};
    const auto draw = [&] {
        // Cleared on each pass, so that a second one does not draw over what the first left
        // behind.
        std::fill_n(frame.data, static_cast<size_t>(frame.width) * frame.height, PF_Pixel{});
        Check(BeginFrame(*gRenderer, owner_.InData(), request));
        // Set for each frame, null included, so that an earlier frame's object does not linger.
        gRenderer->triggerPreviewObject = triggerPreview;
        DrawFlare(*gRenderer, document, flare);
        Check(EndFrame(*gRenderer));
    };

    // The host's own windows go on painting while the editor is open.
    const RestoreGlContext hostContext;
    // A failure releases the GL side and sets the status before the retry, which is what sends the
    // second pass to the CPU. If that fails too the loop ends, and the caller still copies the
    // frame.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const bool crashed = !RunHostWork(draw);
        AbandonFrame(*gRenderer);
        if (!crashed) return;
        ReleaseGl(*gRenderer);
        gRenderer->status = GpuStatus::CrashedInPreview;
    }
}

void NBPreviewWindow::OnLightDrag(KRMouseKind kind) {
    if (!IsLeftPress(kind)) return;
    // This window takes the rest of the drag, and so also hears when the mouse is taken from it.
    if (!HasCapture()) CaptureMouse();
    RewindAnimation();
    animationTimer_.Start(kAnimationTickMs);
    MoveLightToCursor();
}

void NBPreviewWindow::OnMouse(KRMouseKind kind) {
    if (kind == KRMouseKind::Move && HasCapture()) MoveLightToCursor();
    // The drag is wound up in OnCaptureLost, which stops the timer, so that losing the mouse in
    // another way ends it just the same.
    if (kind == KRMouseKind::LeftUp) ReleaseMouse();
}

void NBPreviewWindow::OnCaptureLost() {
    animationTimer_.Stop();
    RewindAnimation();
    owner_.DocumentChanged(Change::Refresh);
}

void NBPreviewWindow::MoveLightToCursor() {
    if (!bitmap_) return;
    const KRPoint cursor = CursorPosition();
    // Captured moves go on outside the picture, so this can leave the range from 0 to 100: in a
    // width of 480, 240 gives 50 and -48 gives -10.
    previewX_ = static_cast<float>(cursor.x) / bitmap_.GetSize().width * 100;
    previewY_ = static_cast<float>(cursor.y) / bitmap_.GetSize().height * 100;
    Render();
}

void NBPreviewWindow::RewindAnimation() {
    lastTickMs_ = previewTimeMs_ = 0;
}

void NBPreviewWindow::OnTimer(uint32_t) {
    if (!gShowPreviewAnimation) return;
    const double now = CurrentTimeMs();
    // Zero marks the first tick after a rewind, which just notes the time. A clock that steps back
    // adds nothing.
    if (lastTickMs_ != 0) previewTimeMs_ += std::max(0.0, now - lastTickMs_);
    lastTickMs_ = now;
    Render();
}

void NBPreviewWindow::OnShowBG(KRMouseKind kind) {
    // Without a layer the box is disabled, and a click on it explains why.
    if (kind != KRMouseKind::LeftDown || ReferenceLayer()) return;
    ShowMessage(&owner_, "Show BG",
                "To use the Show BG feature, please choose a BG layer from within the plug-in.");
}

void NBPreviewWindow::OnSize() {
    // The new bitmap is blank, so the picture has to be rendered again.
    bitmap_ = CreateBlankBitmap(display_->GetSize());
    Render();
}

void NBPreviewWindow::OnPaint() {
    // Heights count from the bottom, where the sizer keeps the two rows of fields at a fixed
    // distance.
    const auto [width, height] = GetSize();
    KRPainter painter(this);
    painter.Fill(theme::kPreviewSurface);
    painter.FillRect({0, height - 46, width, 47}, theme::kSurface);
    painter.DrawTextAt("Preview Brightness", {26, height - 41}, theme::kLabelFont, theme::kWhite);
    painter.DrawTextAt("Preview Scale", {26, height - 18}, theme::kLabelFont, theme::kWhite);
    painter.DrawTextAt("Preview Position", {262, height - 41}, theme::kLabelFont, theme::kWhite);
    painter.DrawLine({24, height - 24}, {234, height - 24}, theme::kPreviewRule);
    painter.DrawLine({260, height - 24}, {470, height - 24}, theme::kPreviewRule);
}
