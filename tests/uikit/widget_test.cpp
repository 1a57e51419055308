/*
 * Follows widgets through their life: the events they send when placed, resized, hidden, removed
 * and destroyed, and how visibility, anchors and zoom act on what lies below. State and anchors
 * are tested on bare widget trees, while events, painting and timers use a stage. Event numbers
 * are compared in exact order wherever the order is part of the behaviour.
 */
#include "tests/uikit/stage.h"

namespace {

TEST(Widget, AnnouncesItsLifeInOrder) {
    Stage stage;
    EventLog log;
    auto parent = std::make_unique<widget>();
    widget child;
    widget grandchild;
    log.Watch(*parent, "parent", {15, 17, 22, 23, 26, 28, 30, 31, 32, 46, 47, 48, 49});
    // This comes before the widget has a parent. Neither it nor the placing logs the 15 and 17
    // that a change of size brings further down.
    parent->set_rect({1, 1, 5, 5}, /*also_target=*/true);
    parent->place(stage.root(), {10, 10, 100, 50});
    EXPECT_THAT(log.Take(),
                ElementsAre("parent 48", "parent 46", "parent 22", "parent 32", "parent 28", "parent 46"));

    child.place(*parent, {0, 0, 10, 10});
    grandchild.place(child, {0, 0, 5, 5});
    log.Watch(child, "child", {28, 29, 46, 47});
    log.Watch(grandchild, "grandchild", {28, 46, 47});
    parent->set_visible(true);
    // Hiding works from the deepest widget upwards: grandchild, child, then the parent itself.
    parent->set_visible(false);
    EXPECT_THAT(log.Take(), ElementsAre("parent 30", "grandchild 47", "child 47", "parent 49"));

    // The handler is given the parent's size from before the change, here still 100 x 50.
    log.listen(child, event_id::parent_size_changed, [](const event_info& event) {
        EXPECT_EQ(*event.data.as<const extent*>(), (extent{100, 50}));
    });
    // A negative width is stored as 0. Without also_target the target rectangle stays where
    // placing had set it.
    parent->set_rect({20, 10, -5, 50}, /*also_target=*/false);
    EXPECT_THAT(log.Take(), ElementsAre("parent 15", "child 28", "parent 17", "child 29"));
    EXPECT_EQ(parent->bounds(), (rect{20, 10, 0, 50}));
    EXPECT_EQ(parent->target_rect(), (rect{10, 10, 100, 50}));

    // Ties the handler to the child's membership, so that removing the child also unregisters it.
    parent->tie_to_child(child, log.listen(child, event_id::activated, [] {}));
    parent->remove_all_children();
    EXPECT_THAT(log.Take(), ElementsAre("grandchild 46", "child 46", "parent 31"));
    EXPECT_FALSE(child.has_handler(event_id::activated));

    child.remove_child(grandchild);
    parent->add_child(grandchild);
    // Destroying a parent only detaches its children. The test owns grandchild, which lives on
    // without a parent, and the root no longer lists the destroyed widget.
    parent.reset();
    EXPECT_EQ(log.Take().back(), "parent 23");
    EXPECT_EQ(grandchild.parent(), nullptr);
    EXPECT_THAT(stage.root().children(), IsEmpty());
}

TEST(Widget, StateOfADistantAncestorSurvivesChangesBelowIt) {
    widget top, middle, bottom;
    top.show({});
    middle.place(top, {});
    top.set_enabled(false);
    top.set_visible(false);
    // Placed after top was switched off, so bottom has to pick up that state from two levels
    // above. Turning middle off and on again must not make it usable or visible while top is still
    // off.
    bottom.place(middle, {});
    for (const bool value : {false, true}) {
        middle.set_visible(value);
        middle.set_enabled(value);
    }
    EXPECT_FALSE(bottom.is_usable() || bottom.is_shown());
    top.set_enabled(true);
    top.set_visible(true);
    EXPECT_TRUE(bottom.is_usable() && bottom.is_shown());
}

TEST(Widget, AnchorsKeepTheirMargins) {
    // The parent ends at 300 x 200. Opposite margins alone keep the child's size: x = 300 - 20 -
    // 30 = 250, y = 200 - 5 - 40 = 155. With all four the child is stretched: width 300 - 10 - 20
    // = 270, height 200 - 150 - 60 = -10, which isn't cut off at 0.
    const std::pair<anchor_set, rect> cases[] = {{{}, {1, 2, 30, 40}},
                                                 {{.top = 5, .left = 10}, {10, 5, 30, 40}},
                                                 {{.bottom = 5, .right = 20}, {250, 155, 30, 40}},
                                                 {{150, 60, 10, 20}, {10, 150, 270, -10}}};
    for (const auto& [anchors, expected] : cases) {
        widget parent, child;
        parent.show({0, 0, 10, 10});
        child.place(parent, {1, 2, 30, 40});
        child.anchors = anchors;
        parent.lay_out_at({0, 0, 300, 200});
        EXPECT_EQ(child.bounds(), expected);
    }
}

TEST(Widget, ZoomScalesPaintingHittingAndInvalidationAlike) {
    Stage stage;
    widget zoomed, child;
    zoomed.zoom = 2;
    PaintSolid(zoomed, kRed);
    PaintSolid(child, kGreen);
    zoomed.place(stage.root(), {50, 40, 60, 60});
    child.place(zoomed, {10, 10, 5, 5});
    // Zoom enlarges the inside and the extent but not the position: zoomed covers x 50 to 169, and
    // child starts at 50 + 2 * 10 = 70 and is 10 pixels wide. The probes lie on both sides of
    // these edges, so hitting and painting must agree to the pixel.
    const std::tuple<point, widget*, int> probes[] = {{{69, 60}, &zoomed, 0xFF0000},
                                                      {{70, 60}, &child, 0x00FF00},
                                                      {{79, 69}, &child, 0x00FF00},
                                                      {{169, 159}, &zoomed, 0xFF0000},
                                                      {{170, 159}, &stage.root(), 0}};
    for (const auto& [at, hit, rgb] : probes) {
        EXPECT_EQ(stage.hit_test(at), hit);
        EXPECT_THAT(stage.Pixel(at.x, at.y), IsColor(rgb)) << at.x;
    }
    EXPECT_EQ(stage.hit_test({400, 0}), nullptr);

    RECT stale{};
    child.repaint();
    // The stale area has to be read before Settle, as painting clears it.
    GetUpdateRect(stage.Handle(), &stale, FALSE);
    EXPECT_EQ(to_rect(stale), (rect{70, 60, 10, 10}));
    ui::Settle();

    EventLog log;
    log.Watch(zoomed, "zoomed", {13, 14});
    log.Watch(child, "child", {13, 14});
    // The first pass touches child, whose events are nested in those of zoomed. The second touches
    // only zoomed, so child is skipped.
    stage.paint_widget(stage.root(), {78, 68, 1, 1});
    stage.paint_widget(stage.root(), {160, 150, 1, 1});
    EXPECT_THAT(log.Take(),
                ElementsAre("zoomed 13", "child 13", "child 14", "zoomed 14", "zoomed 13", "zoomed 14"));
    EXPECT_THAT(stage.Pixel(72, 62), IsColor(0x00FF00)) << "what a pass leaves out stays";
}

TEST(Widget, TimersAndAnimationsRunUntilTheyEnd) {
    Stage stage;
    EventLog log;
    widget mover;
    auto doomed = std::make_unique<widget>();
    mover.place(stage.root(), {0, 0, 10, 10});
    doomed->place(stage.root(), {});
    // Destroyed with a timer and an animation still running. The wait further down handles
    // messages long enough for either to strike if it had been left behind.
    doomed->start_timer(1);
    doomed->animate_to({500, 0, 0, 0});
    doomed.reset();

    std::vector<int> path;
    mover.listen(event_id::position_changed, [&] { path.push_back(mover.bounds().x); });
    // Within 3 units of its goal the animation jumps there. The path fits steps of about seven
    // tenths of the rest: 74 of 105, then 22 of 31. The next would end near 102 and so lands on
    // 105.
    mover.snap_distances.x = 3;
    mover.animate_to({105, 0, 10, 10});
    log.Watch(mover, "mover", {19}, EventLog::kWithData);
    int ticks = 0;
    mover.listen(event_id::timer, [&](const event_info& event) { ticks += event.data == 7; });
    // Fires once and then ends by itself, so the log holds a single 9. Timer 8 is stopped at once
    // and must never appear.
    stage.native().start_timer(mover, 9, timer_mode::one_shot);
    mover.start_timer(8);
    mover.stop_timer(8);
    mover.start_timer(7);
    ui::WaitFor("two ticks and the end of the animation",
                [&] { return ticks >= 2 && mover.bounds().x == 105; });
    EXPECT_THAT(path, ElementsAre(74, 96, 105));
    std::vector<std::string> others = log.Take();
    // How often timer 7 ticks depends on the machine's speed, so its entries are removed before
    // the comparison.
    std::erase(others, "mover 19 7");
    EXPECT_THAT(others, ElementsAre("mover 19 9"));
}

}  // namespace
