// The undo history: whole copies of the flare, one for each completed edit.
#pragma once

#include <deque>

#include "flare/document.h"

enum class HistoryStep { Undo, Redo };

class UndoHistory {
public:
    static constexpr int kMaxUndoSteps = 25;

    explicit UndoHistory(const FlareDocument& initial);

    // Forgets what could have been redone, and the oldest snapshot when there are too many.
    void Record(const FlareDocument& document);

    // The snapshot to return to, or null at that end of the history.
    const FlareDocument* Step(HistoryStep step);

    int UndoCount() const { return cursor_; }
    int RedoCount() const { return static_cast<int>(snapshots_.size()) - cursor_ - 1; }

private:
    std::deque<FlareDocument> snapshots_;  // oldest first
    int cursor_ = 0;                       // the snapshot that equals the working document
};
