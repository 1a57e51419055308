// The stack's scrolling list: it keeps one row for each of the document's objects, and reorders them
// by dragging. Heights count from the top of the first row.
#pragma once

#include <vector>

#include "flare/document.h"
#include "framework/panel.h"
#include "framework/timer.h"

class NBScrollBar;
class NBStackObject;
class NBStackWindow;
class NimbrelInterface;

// What the scroll bar moves. It slides its rows to their places.
class NBObjectPanel : public KRPanel {
public:
    explicit NBObjectPanel(KRObject* parent);

    void StartSliding();

    void OnSize() override;
    void OnTimer(uint32_t value) override;

    std::vector<NBStackObject*> rows;  // in the document's order; the drop marker is a child but no row

private:
    int32_t RowsHeight() const;

    KRTimer slideTimer_{this};
    double lastTick_ = 0;  // in milliseconds
};

// The visible area.
class NBObjectStack : public KRPanel {
public:
    // Also makes its scroll bar, as another child of `parent`.
    NBObjectStack(NBStackWindow* parent, NimbrelInterface& owner, FlareDocument& document);

    NBScrollBar& ScrollBar() { return *scrollBar_; }
    void ScrollToRow(int index);

    // Deletes the rows of objects that are gone and makes rows for new ones. The others slide to their
    // places, or with `immediate` are made anew there.
    void Rebuild(bool immediate);
    void RefreshRows();
    void RepaintRowOf(const LensObject* object);

    // Shows where a dragged row would land, and scrolls while the pointer is near either end.
    void DragAutoScroll(int32_t y);
    void EndDrag();
    void DropRow(const LensObject* object, int32_t y);

    void OnSize() override;
    void OnTimer(uint32_t value) override;

private:
    NBStackObject* CreateRow(int index);
    void ShowDropMarker(int32_t y);

    NimbrelInterface& owner_;
    NBStackWindow& stackWindow_;
    FlareDocument& document_;
    NBObjectPanel* const panel_;
    NBScrollBar* const scrollBar_;
    KRPanel* dropMarker_ = nullptr;
    KRTimer autoScrollTimer_{this};
    bool autoScrollUp_ = false;
};
