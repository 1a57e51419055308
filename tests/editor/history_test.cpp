/*
 * Checks that UndoHistory keeps 25 undo steps, hands out earlier states and stores copies of the
 * document.
 */
#include "editor/history.h"

#include <gtest/gtest.h>

namespace {

TEST(History, KeepsTheLastStepsAndForgetsRedoOnANewEdit) {
    FlareDocument document;
    UndoHistory history(document);
    EXPECT_FALSE(history.Step(HistoryStep::Undo));
    for (int edit = 0; edit < 30; ++edit) {
        document.AddObject(LensObjectType::Glow);
        history.Record(document);
    }
    EXPECT_FALSE(history.Step(HistoryStep::Redo));
    for (size_t objects = 29; objects >= 5; --objects)
        ASSERT_EQ(history.Step(HistoryStep::Undo)->objects.size(), objects);
    EXPECT_FALSE(history.Step(HistoryStep::Undo));
    EXPECT_EQ(history.RedoCount(), 25);

    EXPECT_EQ(history.Step(HistoryStep::Redo)->objects.size(), 6u);
    // The history stands at 6 objects with 5 before it. Recording the document of 30 drops the 24
    // states ahead, which leaves two steps back; the later renaming must not reach the stored
    // copy.
    history.Record(document);
    document.objects.front()->SetName("changed after it was recorded");
    EXPECT_EQ(history.UndoCount(), 2);
    EXPECT_EQ(history.RedoCount(), 0);
    EXPECT_EQ(history.Step(HistoryStep::Undo)->objects.size(), 6u);
    EXPECT_STREQ(history.Step(HistoryStep::Redo)->objects.front()->name, "Glow");
}

}  // namespace
