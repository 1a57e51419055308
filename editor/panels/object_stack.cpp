/*
 * Shows the document's objects as a column of rows inside a scrolled panel. Rebuild matches the
 * existing rows to the document's order and starts a timer, whose ticks slide them to their
 * places. During a drag, DragAutoScroll places the drop marker and runs a second timer that
 * scrolls; DropRow then changes the document's order and reports it, but moves no row itself. Rows
 * are found by the object they show, so the panel's list and the document may differ until the
 * next Rebuild.
 */
#include "editor/panels/object_stack.h"

#include <algorithm>

#include "editor/controls/scroll_bar.h"
#include "editor/main_window.h"
#include "editor/panels/object_list.h"
#include "editor/panels/stack_geometry.h"
#include "editor/panels/stack_row.h"
#include "editor/panels/stack_window.h"
#include "editor/theme.h"
#include "framework/system/clock.h"

namespace {

constexpr uint32_t kSlideTickMs = 30;
constexpr double kSlideMsPerPixel = 3;
constexpr uint32_t kAutoScrollTickMs = 20;
constexpr int32_t kAutoScrollStep = 5;
constexpr int32_t kDropMarkerHeight = 3;

// Sliding rows and the drop marker overlap; the newest of them lies on top and is not painted over.
void RaiseAboveSiblings(const KRObject& child) {
    SetWindowLongPtrW(child.hwnd, GWL_STYLE, GetWindowLongPtrW(child.hwnd, GWL_STYLE) | WS_CLIPSIBLINGS);
    SetWindowPos(child.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

NBObjectPanel::NBObjectPanel(KRObject* parent) : KRPanel(parent, {}, {parent->GetSize().width, 0}) {
    SetBackgroundColor(theme::kWell);
}

int32_t NBObjectPanel::RowsHeight() const {
    return static_cast<int32_t>(rows.size()) * kStackRowHeight;
}

void NBObjectPanel::StartSliding() {
    // The panel shrinks only once the rows have settled, so that they do not slide in from nowhere.
    SetSize({GetSize().width, std::max(GetSize().height, RowsHeight())});
    // A slide under way keeps its lastTick_, so the time since its last tick still counts.
    if (slideTimer_.IsRunning()) return;
    lastTick_ = CurrentTimeMs();
    slideTimer_.Start(kSlideTickMs);
}

void NBObjectPanel::OnTimer(uint32_t) {
    const double now = CurrentTimeMs();
    const double pixels = (now - std::exchange(lastTick_, now)) / kSlideMsPerPixel;
    // A tick of 30 ms gives 10 pixels. The lower bound lets a slide end even if the clock has
    // hardly moved, and the upper one keeps a stall from making a row jump further than its own
    // height.
    const auto step = static_cast<int32_t>(std::clamp<double>(pixels, 1, kStackRowHeight));

    bool settled = true;
    for (int32_t target = 0; NBStackObject * row : rows) {
        const int32_t y = SlideTowards(row->GetPosition().y, target, step);
        row->SetPosition({0, y});
        settled = settled && y == target;
        target += kStackRowHeight;
    }
    if (!settled) return;
    slideTimer_.Stop();
    SetSize({GetSize().width, RowsHeight()});
}

void NBObjectPanel::OnSize() {
    for (NBStackObject* row : rows) row->SetSize({GetSize().width, kStackRowHeight});
    parent->parent->Repaint();  // for the scroll bar
}

// panel_ is declared before scrollBar_, and so exists by the time the scroll bar is given it.
NBObjectStack::NBObjectStack(NBStackWindow* parent, NimbrelInterface& owner, FlareDocument& document)
    : KRPanel(parent, {}, {450, 200}),
      owner_(owner),
      stackWindow_(*parent),
      document_(document),
      panel_(CreateChild<NBObjectPanel>(this)),
      scrollBar_(CreateChild<NBScrollBar>(parent, panel_)) {
    SetBackgroundColor(theme::kWell);
}

void NBObjectStack::OnSize() {
    panel_->SetSize({GetSize().width, panel_->GetSize().height});
}

void NBObjectStack::ScrollToRow(int index) {
    scrollBar_->ScrollIntoView(index * kStackRowHeight, kStackRowHeight);
}

NBStackObject* NBObjectStack::CreateRow(int index) {
    auto* row = CreateChild<NBStackObject>(panel_, owner_, stackWindow_, *this, index * kStackRowHeight,
                                           document_.objects[index]);
    RaiseAboveSiblings(*row);
    return row;
}

void NBObjectStack::Rebuild(bool immediate) {
    std::vector<NBStackObject*> rows(document_.objects.size());
    // The panel's list is empty while rows are deleted, so that nothing finds a dead row through
    // it.
    for (NBStackObject* row : std::exchange(panel_->rows, {})) {
        const int index = immediate ? -1 : document_.IndexOf(row->Object());
        if (index >= 0) {
            rows[index] = row;
        } else {
            row->ReleaseMouse();
            DeleteChild(row);
        }
    }
    for (int index = 0; index < std::ssize(rows); ++index) {
        // A new row starts at its final place; the kept ones slide from where they were.
        if (!rows[index]) rows[index] = CreateRow(index);
    }
    panel_->rows = std::move(rows);
    panel_->StartSliding();
}

void NBObjectStack::RefreshRows() {
    for (NBStackObject* row : panel_->rows) row->Refresh();
}

void NBObjectStack::RepaintRowOf(const LensObject* object) {
    const auto row = std::ranges::find(panel_->rows, object, &NBStackObject::Object);
    if (row != panel_->rows.end()) (*row)->Repaint();
}

void NBObjectStack::DragAutoScroll(int32_t y) {
    // With the panel scrolled to -200, a y of 300 lies 100 below the top of the view.
    const int32_t inView = y + panel_->GetPosition().y;
    const int32_t height = GetSize().height;
    // In a view 200 high, the list scrolls up while the pointer is above 40 and down while it is
    // below 160.
    autoScrollUp_ = inView < height / 5;
    if (autoScrollUp_ || inView > height - height / 5) {
        autoScrollTimer_.Start(kAutoScrollTickMs);
    } else {
        autoScrollTimer_.Stop();
    }
    ShowDropMarker(y);
}

void NBObjectStack::OnTimer(uint32_t) {
    scrollBar_->ScrollBy(autoScrollUp_ ? -kAutoScrollStep : kAutoScrollStep);
    // The rows have moved under a pointer that may be still, so the marker's place is worked out
    // from the cursor again.
    ShowDropMarker(panel_->CursorPosition().y);
}

void NBObjectStack::ShowDropMarker(int32_t y) {
    if (!dropMarker_) {
        dropMarker_ =
            CreateChild<KRPanel>(panel_, KRPoint{0, -10}, KRSize{panel_->GetSize().width, kDropMarkerHeight});
        dropMarker_->SetBackgroundColor(theme::kDropMarker);
        RaiseAboveSiblings(*dropMarker_);
    }
    const auto rowCount = static_cast<int>(panel_->rows.size());
    // The last gap is pulled in by one pixel: with the 2 taken off below, the marker's 3 pixels
    // then end on the last row's bottom pixel. Between two rows it covers two pixels above the
    // boundary and one below.
    const int32_t boundary =
        std::min(NearestGap(y, rowCount) * kStackRowHeight, rowCount * kStackRowHeight - 1);
    dropMarker_->SetPosition({0, std::max(boundary - 2, 0)});
}

void NBObjectStack::EndDrag() {
    autoScrollTimer_.Stop();
    DeleteChild(dropMarker_);
}

void NBObjectStack::DropRow(const LensObject* object, int32_t y) {
    const int from = document_.IndexOf(object);
    const int gap = NearestGap(y, static_cast<int>(document_.objects.size()));
    // An object that has left the document gives -1, and a drop at its own place is not recorded.
    if (from >= 0 && MoveObject(document_.objects, from, gap)) owner_.DocumentChanged(Change::Record);
}
