/*
 * Checks how DockLayout turns a tree of splits into places for four panels. The fixture arranges
 * the default tree; the tests then change it with Dock, MoveSash or a panel's visible flag, and
 * call Arrange again before they look at places or sashes. WriteLayout and ReadLayout carry the
 * tree as a record of ten bytes.
 */
#include "editor/docking/dock_layout.h"

#include <gmock/gmock.h>

#include <random>

// gtest finds this through the type of its argument, so it has to stand in KRRect's namespace and
// not in the unnamed one below.
void PrintTo(const KRRect& rect, std::ostream* out) {
    *out << rect.width << "x" << rect.height << " at " << rect.x << "," << rect.y;
}

namespace {

using enum PanelId;

constexpr KRSize kArea = {1010, 668};

class Docking : public testing::Test {
protected:
    Docking() { layout.Arrange(kArea); }

    // A panel lies two pixels inside its cell.
    KRRect Cell(PanelId id) const {
        const KRRect place = layout.Panel(id).place;
        return {place.x - 2, place.y - 2, place.width + 4, place.height + 4};
    }

    const SplitNode& SashAt(KRPoint point) const {
        for (const SashPlace& sash : layout.Sashes()) {
            if (sash.rect.Contains(point)) return *sash.node;
        }
        throw std::runtime_error("no sash there");
    }

    DockLayout layout;
};

TEST_F(Docking, TheDefaultLayoutSharesGrowthEvenly) {
    EXPECT_EQ(Cell(Preview), (KRRect{0, 0, 520, 359}));
    EXPECT_EQ(Cell(Stack), (KRRect{0, 359, 520, 309}));
    EXPECT_EQ(Cell(Browser), (KRRect{520, 334, 490, 334}));
    EXPECT_EQ(layout.Sashes().back().rect, (KRRect{518, -2, 4, 668}));
    // The record lists the tree from its root: 0xFF opens a split, then come its two children and
    // last the byte for its kind. Kind 1 puts the second child below the first, kind 3 to its
    // right, so this is (1 over 2) beside (3 over 4).
    EXPECT_EQ(layout.WriteLayout(), (LayoutRecord{0xFF, 0xFF, 1, 2, 1, 0xFF, 3, 4, 1, 3}));

    layout.Arrange({1030, 668});
    EXPECT_EQ(Cell(Editor), (KRRect{530, 0, 500, 334}));
    layout.Arrange({400, 200});
    EXPECT_EQ(Cell(Browser), (KRRect{330, 160, 330, 200})) << "content minimums win";
}

TEST_F(Docking, HiddenPanelsTakeNoRoom) {
    layout.Panel(Preview).visible = false;
    layout.Arrange(kArea);
    EXPECT_EQ(Cell(Stack), (KRRect{0, 0, 520, 668}));
    layout.MoveSash(SashAt({520, 100}), -100);
    layout.Arrange(kArea);
    EXPECT_EQ(Cell(Stack).width, 420);

    layout.Panel(Stack).visible = false;
    layout.Arrange(kArea);
    EXPECT_EQ(Cell(Editor), (KRRect{0, 0, 1010, 334}));
    EXPECT_EQ(layout.Sashes().size(), 1u);
}

TEST_F(Docking, ASashMovesUntilAPanelReachesItsMinimum) {
    // The limits count panels, which are 4 pixels shorter than their cells: Stack has 305 and may
    // shrink by 145 to 160, Preview has 355 and may shrink by 255 to 100.
    EXPECT_EQ(layout.LimitSashOffset(SashAt({100, 359}), 500), 305 - 160);
    EXPECT_EQ(layout.LimitSashOffset(SashAt({100, 359}), -500), 100 - 355);
    layout.MoveSash(SashAt({100, 359}), 50);
    layout.Arrange(kArea);
    EXPECT_EQ(Cell(Stack), (KRRect{0, 409, 520, 259}));

    // The same holds where the second child of the split comes first.
    layout.Dock(Stack, {Preview, DockEdge::Top});
    layout.Arrange(kArea);
    EXPECT_EQ(layout.LimitSashOffset(SashAt({100, 259}), -500), 160 - 255);
    // A move far past the limit is accepted, and Preview's cell still ends up at 100.
    layout.MoveSash(SashAt({100, 259}), 500);
    layout.Arrange(kArea);
    EXPECT_EQ(Cell(Preview), (KRRect{0, 568, 520, 100}));
}

TEST_F(Docking, DropTargetsAreBandsAlongTheEdges) {
    layout.MoveSash(SashAt({100, 359}), 130);  // too low for wide bands: 175 pixels, from 491
    layout.Arrange(kArea);
    const struct {
        KRPoint cursor;
        KRRect band;
    } cases[] = {
        {{300, 20}, {0, 0, 1010, 20}},    {{300, 21}, {2, 2, 516, 75}},    {{995, 10}, {990, 0, 20, 668}},
        {{60, 60}, {2, 2, 75, 485}},      {{300, 516}, {2, 491, 516, 25}}, {{300, 517}, {}},
        {{300, 660}, {0, 648, 1010, 20}}, {{560, 500}, {} /* its own */},  {{-1, 300}, {}},
    };
    // Where a side edge and the top are both in reach, as at 995,10 and 60,60, the side wins. The
    // reach includes the pixel just past a band: 516 hits the 25 pixels from 491, and 517 does
    // not.
    for (const auto& [cursor, band] : cases) {
        const auto target = layout.FindDropTarget(cursor, Browser);
        EXPECT_EQ(target ? layout.DropBand(*target) : KRRect{}, band) << cursor.x << ", " << cursor.y;
    }

    // No target panel means an edge of the whole area. The split that Browser leaves vanishes, and
    // Editor takes its place in the tree.
    layout.Dock(Browser, {std::nullopt, DockEdge::Right});
    EXPECT_EQ(layout.WriteLayout(), (LayoutRecord{0xFF, 0xFF, 0xFF, 1, 2, 1, 3, 3, 4, 3}));
}

TEST_F(Docking, AnyArrangementFillsTheAreaStaysPutAndSurvivesItsRecord) {
    constexpr KRSize kRoomy = {1800, 1100};
    std::mt19937 random(6);
    for (int round = 0; round < 300; ++round) {
        const PanelId dragged = kPanelIds[random() % 4], other = kPanelIds[random() % 4];
        layout.Dock(dragged,
                    {other == dragged ? std::nullopt : std::optional(other), DockEdge(random() % 4)});
        // The dragged panel stays visible, so there is at least one to fill the area.
        for (const PanelId id : kPanelIds) layout.Panel(id).visible = id == dragged || random() % 4 != 0;
        layout.Arrange(kRoomy);

        // The record holds the tree alone; what belongs to the panels is copied over separately.
        DockLayout reopened;
        ASSERT_TRUE(reopened.ReadLayout(layout.WriteLayout()));
        for (const PanelId id : kPanelIds) reopened.Panel(id) = layout.Panel(id);
        reopened.Arrange(kRoomy);
        int covered = 0;
        for (const PanelId id : kPanelIds) {
            ASSERT_EQ(reopened.Panel(id).place, layout.Panel(id).place) << "round " << round;
            if (layout.Panel(id).visible) covered += Cell(id).width * Cell(id).height;
        }
        ASSERT_EQ(covered, kRoomy.width * kRoomy.height) << "round " << round;
    }
}

TEST_F(Docking, AMalformedRecordChangesNothing) {
    LayoutRecord endless;
    endless.fill(0xFF);
    const LayoutRecord before = layout.WriteLayout();
    // In order: no valid panel, one panel without the other three, splits without end, two panels
    // only, panel 3 twice, and a panel 5 that does not exist.
    for (const LayoutRecord& record : {LayoutRecord{}, LayoutRecord{1}, endless, LayoutRecord{0xFF, 1, 2, 1},
                                       LayoutRecord{0xFF, 0xFF, 1, 2, 1, 0xFF, 3, 3, 1, 3},
                                       LayoutRecord{0xFF, 0xFF, 1, 2, 1, 0xFF, 3, 5, 1, 3}}) {
        EXPECT_FALSE(layout.ReadLayout(record));
        EXPECT_EQ(layout.WriteLayout(), before);
    }
    EXPECT_TRUE(layout.ReadLayout({0xFF, 0xFF, 1, 2, 1, 0xFF, 3, 4, 1, 200}))
        << "an unknown kind is the last";
    EXPECT_EQ(layout.WriteLayout(), before);
}

}  // namespace
