/*
 * Keeps a cursor into a row of document copies: Record appends behind it, Step moves it by one.
 */
#include "editor/history.h"

UndoHistory::UndoHistory(const FlareDocument& initial) {
    snapshots_.emplace_back().CopyFrom(initial);
}

void UndoHistory::Record(const FlareDocument& document) {
    FlareDocument snapshot;
    snapshot.CopyFrom(document);
    snapshots_.resize(cursor_ + 1);
    snapshots_.push_back(std::move(snapshot));
    // At the limit the oldest goes instead, and cursor 25 is again the last of 26.
    if (cursor_ < kMaxUndoSteps)
        ++cursor_;
    else
        snapshots_.pop_front();
}

const FlareDocument* UndoHistory::Step(HistoryStep step) {
    const bool forward = step == HistoryStep::Redo;
    if ((forward ? RedoCount() : UndoCount()) == 0) return nullptr;
    cursor_ += forward ? 1 : -1;
    return &snapshots_[cursor_];
}
