#include "editor/panels/stack_row.h"

#include <cstdlib>

#include "editor/controls/button.h"
#include "editor/controls/float_control.h"
#include "editor/controls/text_label.h"
#include "editor/main_window.h"
#include "editor/panels/editor_window.h"
#include "editor/panels/object_list.h"
#include "editor/panels/object_stack.h"
#include "editor/panels/preview_window.h"
#include "editor/panels/stack_geometry.h"
#include "editor/panels/stack_window.h"
#include "editor/theme.h"
#include "framework/cursor.h"
#include "framework/painter.h"
#include "framework/popup_menu.h"

namespace {

constexpr KRSize kThumbnailSize = {81, 36};
constexpr uint32_t kThumbnailDelayMs = 250;
constexpr int32_t kMaxNameWidth = 160;
constexpr int32_t kDragThreshold = 10;
constexpr int32_t kTriggerMarkWidth = 7;

// A field and its icon show only in a row wider than this.
constexpr int32_t kWidthForBrightness = 334;
constexpr int32_t kWidthForScale = 404;

enum class RowButton { Hide = 1, Solo, Delete };
enum class RowCommand { SaveCustomObject = 1, CopySettings, DuplicateObject };

}  // namespace

NBStackObject::NBStackObject(KRObject* parent, NimbrelInterface& owner, NBStackWindow& stackWindow,
                             NBObjectStack& stack, int32_t top, std::shared_ptr<LensObject> object)
    : KRPanel(parent, {0, top}, {parent->GetSize().width, kStackRowHeight}),
      object_(std::move(object)),
      owner_(owner),
      stackWindow_(stackWindow),
      stack_(stack),
      brightnessField_(CreateField(Param::Brightness, {122, 23})),
      scaleField_(CreateField(Param::Scale, {193, 23})),
      brightnessIcon_(LoadIconBitmap(Icon::Brightness)),
      scaleIcon_(LoadIconBitmap(Icon::Scale)),
      thumbnail_(CreateBlankBitmap(kThumbnailSize)) {
    CreateChild<NBText>(this, this, owner, KRPoint{103, 5}, object_->name, kMaxNameWidth);
    CreateButtons();
    OnSize();
    thumbnailTimer_.Start(kThumbnailDelayMs, KRTimer::Mode::SingleShot);
}

NBControlFloat* NBStackObject::CreateField(Param id, KRPoint position) {
    FlareParameter& parameter = *object_->FindParameterById(id);
    return CreateChild<NBControlFloat>(
        this, &owner_, this, /*addToTabOrder=*/false, position, &parameter.value.slider,
        NumberFormat{parameter.minimum, parameter.maximum}, &parameter.disabled);
}

void NBStackObject::CreateButtons() {
    const auto create = [this](RowButton which, NBButtonImages images) {
        auto* button = CreateChild<NBButton>(this, this, KRPoint{}, images);
        button->SetMouseHandler<&NBStackObject::OnButton>(this, which);
        return button;
    };
    hideButton_ = create(RowButton::Hide, {Icon::Hide, Icon::HideOn, Icon::HideHover});
    soloButton_ = create(RowButton::Solo, {Icon::Solo, Icon::SoloOn, Icon::SoloHover});
    NBButton* deleteButton =
        create(RowButton::Delete, {Icon::DeleteObject, Icon::DeleteObject, Icon::DeleteObjectHover});
    ShowSwitches();
    SetSizer(KRSizer::Column(
        {Stretch(),
         KRSizer::Row({Stretch(), hideButton_, Gap(10), soloButton_, Gap(10), deleteButton, Gap(10)}),
         Gap(6)}));
}

void NBStackObject::Refresh() {
    ShowSwitches();
    RenderThumbnail();
}

void NBStackObject::ShowSwitches() {
    hideButton_->SetToggled(object_->hidden);
    soloButton_->SetToggled(object_->solo);
}

void NBStackObject::RenderThumbnail() {
    thumbnailTimer_.Stop();
    thumbnailDue_ = !IsWindowVisible(hwnd);
    if (thumbnailDue_) return;
    DrawThumbnail();
    Repaint();
}

void NBStackObject::DrawThumbnail() {
    const FlareDocument alone = FlareOf(object_);
    owner_.Preview().RenderDocumentToBitmap(thumbnail_, &alone, LightPlace::Preview);
    thumbnailDue_ = false;
}

void NBStackObject::OnTimer(uint32_t) {
    RenderThumbnail();
}

KRColor NBStackObject::FaceColor() const {
    return stackWindow_.Selected() == Object() ? theme::kSelected : theme::kSurface;
}

void NBStackObject::PaintChildBackground(KRPainter& painter, KRPoint, KRSize) {
    painter.Fill(FaceColor());
}

void NBStackObject::OnPaint() {
    if (thumbnailDue_) DrawThumbnail();
    const auto [width, height] = GetSize();
    KRPainter painter(this);
    painter.Fill(FaceColor());
    painter.DrawLine({0, height - 1}, {width, height - 1}, theme::kPanel);
    if (width > kWidthForBrightness) painter.DrawImage(brightnessIcon_, {105, 25});
    if (width > kWidthForScale) painter.DrawImage(scaleIcon_, {175, 24});
    painter.DrawLine({10, 5}, {90, 5}, theme::kThumbnailEdge);
    painter.DrawImage(thumbnail_, {10, 6});
    if (!ReactsToTrigger(*object_)) return;
    painter.DrawLine({width - kTriggerMarkWidth, 0}, {width, 0}, theme::kTriggerMarkEdge);
    painter.FillRect({width - kTriggerMarkWidth, 1, kTriggerMarkWidth, height - 2}, theme::kTriggerMark);
}

void NBStackObject::OnSize() {
    brightnessField_->Show(GetSize().width > kWidthForBrightness);
    scaleField_->Show(GetSize().width > kWidthForScale);
}

void NBStackObject::OnMouse(KRMouseKind kind) {
    if (IsLeftPress(kind)) return BeginDrag();
    if (kind == KRMouseKind::Move && drag_) return ContinueDrag();
    if (kind == KRMouseKind::LeftUp && drag_) return Drop();
    if (kind == KRMouseKind::RightUp) return ShowMenu();
}

void NBStackObject::BeginDrag() {
    CaptureMouse();
    drag_ = Drag{CursorPosition().y};
    stackWindow_.SelectObject(Object());
}

void NBStackObject::ContinueDrag() {
    const int32_t y = CursorPosition().y;
    if (std::abs(y - drag_->startY) > kDragThreshold) drag_->underWay = true;
    if (drag_->underWay) stack_.DragAutoScroll(GetPosition().y + y);
}

void NBStackObject::Drop() {
    const int32_t y = CursorPosition().y;
    const bool dragged = drag_->underWay || std::abs(y - drag_->startY) > kDragThreshold;
    ReleaseMouse();
    if (dragged) stack_.DropRow(Object(), GetPosition().y + y);
}

void NBStackObject::OnCaptureLost() {
    drag_.reset();
    stack_.EndDrag();
    SetCursorKind(KRCursor::Arrow);
}

void NBStackObject::ShowMenu() {
    KRPopupMenu menu(this);
    menu.AddItem(RowCommand::SaveCustomObject, "Save Custom Object");
    menu.AddSeparator();
    menu.AddItem(RowCommand::DuplicateObject, "Duplicate Object");
    menu.AddItem(RowCommand::CopySettings, "Copy Settings");

    switch (RowCommand{menu.TrackAtCursor()}) {
    case RowCommand::SaveCustomObject: return owner_.Editor().SaveCustomObject(object_);
    case RowCommand::CopySettings: owner_.lensObjectClipboard = *object_; return;
    case RowCommand::DuplicateObject: stackWindow_.SelectObject(Object()); return owner_.DuplicateObject();
    }
}

void NBStackObject::OnButton(KRMouseKind kind) {
    if (!IsLeftPress(kind)) return;
    switch (RowButton{lastSenderId}) {
    case RowButton::Hide:
        object_->hidden = !object_->hidden;
        if (object_->hidden) object_->solo = false;
        break;
    case RowButton::Solo:
        object_->solo = !object_->solo;
        object_->hidden = false;
        break;
    case RowButton::Delete: return stackWindow_.DeleteObject(*object_);  // and with it this row
    }
    owner_.DocumentChanged(Change::Record);
}
