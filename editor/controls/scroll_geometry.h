// The arithmetic of a vertical scroll bar. An offset counts the content's pixels above the view.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

struct ScrollGeometry {
    static constexpr int kShortestThumb = 20;

    int view;  // the height of the visible area, and of the bar
    int content;

    int MaxOffset() const { return std::max(content - view, 0); }
    int Confine(int offset) const { return std::clamp(offset, 0, MaxOffset()); }

    int ThumbLength() const {
        return std::max(content > view && view > 0 ? view * view / content : view, kShortestThumb);
    }
    int Travel() const { return std::max(view - ThumbLength(), 0); }

    int ThumbTopAt(int offset) const { return Rescale(offset, MaxOffset(), Travel()); }
    int OffsetAt(int thumbTop) const { return Rescale(thumbTop, Travel(), MaxOffset()); }

    // The nearest offset at which the rows [top, top + height) of the content are in view.
    int OffsetShowing(int top, int height, int offset) const {
        return Confine(top < offset ? top : std::max(offset, top + height - view));
    }

private:
    // From [0, from] to [0, to].
    static int Rescale(int value, int from, int to) {
        return from ? static_cast<int>(int64_t{std::clamp(value, 0, from)} * to / from) : 0;
    }
};

// How much of the remaining distance one tick scrolls: a tenth, so that long scrolls ease out.
inline int SmoothScrollStep(int remaining) {
    constexpr int kShortestStep = 10;
    const int length = std::min(std::abs(remaining), std::max(std::abs(remaining) / 10, kShortestStep));
    return remaining < 0 ? -length : length;
}
