#include "tests/framework/window_fixture.h"

namespace {

// A rectangle without a window.
class Box : public KRObject {
public:
    explicit Box(KRSize size = {}) : KRObject(nullptr), size_(size) {}
    KRPoint GetPosition() const override { return position_; }
    void SetPosition(KRPoint position) override { position_ = position; }
    KRSize GetSize() const override { return size_; }
    void SetSize(KRSize size) override { size_ = size; }

private:
    KRPoint position_;
    KRSize size_;
};

TEST(Sizer, AStretchPushesWhatFollowsToTheEnd) {
    Box first({128, 22}), last({128, 10});
    const KRSizer row = KRSizer::Row({Gap(15), &first, Gap(5), Stretch(), &last});
    EXPECT_EQ(row.GetMinimumSize(), (KRSize{276, 22}));
    row.Layout({400, 30});
    EXPECT_EQ(first.Bounds(), (KRRect{15, 0, 128, 30}));
    EXPECT_EQ(last.Bounds(), (KRRect{272, 0, 128, 30}));
}

TEST(Sizer, LaterItemsGetTheRemainderAndOnlyExpandingOnesChange) {
    const std::pair<int, std::vector<int>> cases[] = {
        {10, {23, 23, 24}}, {-10, {17, 17, 16}}, {2, {20, 21, 21}}};
    for (const auto& [spare, heights] : cases) {
        Box a({1, 20}), b({1, 20}), c({1, 20}), fixed({1, 40});
        const KRSizer column = KRSizer::Column({Expanding(&a), &fixed, Expanding(&b), Expanding(&c)});
        for (int again = 0; again < 2; ++again) column.Layout({9, 100 + spare});
        EXPECT_EQ((std::vector{a.GetSize().height, b.GetSize().height, c.GetSize().height}), heights);
        EXPECT_EQ(fixed.Bounds(), (KRRect{0, heights[0], 9, 40}));
    }
}

TEST(Sizer, WithoutExpandingItemsEverythingPacksAtTheStart) {
    Box a({30, 5}), b({30, 5});
    auto gone = std::make_unique<Box>(KRSize{50, 5});
    KRSizer nested = KRSizer::Row({&a});
    nested.minimum = {45, 0};
    const KRSizer row = KRSizer::Row({Gap(4), nested, gone.get(), &b});
    gone.reset();
    for (const int width : {500, 10}) {
        row.Layout({width, 8}, {100, 200});
        EXPECT_EQ(a.Bounds(), (KRRect{104, 200, 30, 8}));
        EXPECT_EQ(b.Bounds(), (KRRect{149, 200, 30, 8}));
    }
}

using Layout = WindowFixture;

TEST_F(Layout, AResizeAppliesSizerAndAnchorsBeforeOnSize) {
    ProbePanel* body = AddPanel();
    ProbePanel* corner = AddPanel({1, 2, 30, 20});
    window.anchors = {{corner, KRAnchor::Edge::Right, 5},
                      {corner, KRAnchor::Edge::Bottom, 7},
                      {corner, KRAnchor::Edge{2}, 9}};
    window.SetSizer(KRSizer::Column({Gap(40), Expanding(body)}));
    EXPECT_EQ(body->Bounds(), (KRRect{0, 40, 400, 260}));

    std::vector<KRRect> seen;
    window.react = [&](const std::string&) { seen = {body->Bounds(), corner->Bounds()}; };
    window.SetSize({500, 400});
    window.react = nullptr;
    EXPECT_THAT(seen, ElementsAre(KRRect{0, 40, 500, 360}, KRRect{465, 373, 30, 20}));
}

}  // namespace
