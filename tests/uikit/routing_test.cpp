/*
 * Sends real mouse and keyboard input to a window and checks which widget, or the window itself,
 * reports each event and in what order. The fixture nests inner in outer on a stage, and the log
 * gathers what the watched objects report. Watches add up during a test, while Take empties the
 * log, so an expectation covers only what came since the Take before it. Later steps often build
 * on the focus, hover or flags that earlier ones left.
 */
#include "tests/uikit/stage.h"
#include "uikit/cursor.h"
#include "uikit/generic_button.h"
#include "uikit/input_box.h"

namespace {

// An outer widget at (50, 50) with an inner one at (60, 60).
class Routing : public testing::Test {
protected:
    Routing() {
        outer.place(stage.root(), {50, 50, 200, 100});
        inner.place(outer, {10, 10, 50, 50});
    }

    // Members are destroyed in reverse order, so the log and both widgets go before the window
    // that hosts them.
    Stage stage;
    widget outer;
    widget inner;
    EventLog log;
};

TEST_F(Routing, ClicksFocusBubbleAndDoubleOnlyWhereWanted) {
    log.Watch(inner, "inner", {1, 44}, EventLog::kWithData);
    log.Watch(outer, "outer", {2}, EventLog::kWithData);
    log.Watch(stage, "window", {1, 2});
    ui::Click(stage.At(70, 70));
    // Outer watches 2 as well but stays silent, because it doesn't collect clicks yet. Event 44
    // comes with the first click only; the later ones find inner already focused.
    EXPECT_THAT(log.Take(), ElementsAre("inner 44 0", "window 2", "inner 1 0", "window 1"));

    // With this flag outer gets the 2 that inner has no handler for. The data is 2 for the right
    // button and 0 for the plain click above.
    outer.collects_clicks = true;
    ui::Click(stage.At(70, 70), ui::Button::Right);
    EXPECT_THAT(log.Take(), ElementsAre("outer 2 2", "window 2", "inner 1 2", "window 1"));

    // Now inner handles 2 itself, so the event no longer climbs to outer, even though outer still
    // collects clicks.
    log.Watch(inner, "inner", {2});
    ui::DoubleClick(stage.At(70, 70));
    EXPECT_THAT(log.Take(), ElementsAre("inner 2", "window 2", "inner 1 0", "window 1", "inner 2", "window 2",
                                        "inner 1 0", "window 1"));
    // A double click arrives as two ordinary clicks until the widget listens for 3. From then on
    // the second press becomes a 3, and neither the window nor inner reports the rest of that
    // click.
    log.Watch(inner, "inner", {3});
    ui::DoubleClick(stage.At(70, 70));
    EXPECT_THAT(log.Take(), ElementsAre("inner 2", "window 2", "inner 1 0", "window 1", "inner 3"));

    // A click on a disabled widget isn't handed to its parent: outer collects clicks and still
    // gets nothing.
    inner.set_enabled(false);
    ui::Click(stage.At(70, 70));
    EXPECT_THAT(log.Take(), ElementsAre("window 2", "window 1"));
}

TEST_F(Routing, HoverWheelAndKeysFindTheirWidget) {
    // Starts over outer but beside inner, before the watches exist, so that entering outer stays
    // out of the log.
    stage.Hover(200, 70);
    log.Watch(outer, "outer", {4, 5, 7, 8});
    log.Watch(inner, "inner", {5, 6, 7, 8, 9, 10, 11, 12});
    ui::MoveTo(stage.At(70, 70));
    ui::MoveTo(stage.At(72, 70));
    EXPECT_THAT(log.Take(), ElementsAre("outer 7", "inner 5", "inner 8"));

    double turn = 0;
    // The event carries a pointer to the amount, so the handler copies the number out while the
    // event is being delivered.
    log.listen(stage, event_id::mouse_wheel,
               [&](const event_info& event) { turn = *event.data.as<double*>(); });
    ui::Wheel(stage.At(72, 70), -1);
    // Only these two entries are required, so other events around the turn of the wheel don't
    // matter.
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({"outer 4", "inner 6"}));
    EXPECT_EQ(turn, -60);
    EXPECT_EQ(stage.last_wheel_position(), (point{72, 70}));

    log.Watch(stage, "window", {9, 12}, EventLog::kWithData);
    stage.set_focus(&inner, focus_reason::program);
    ui::Type("a");
    // The key arrives as the code 65 of the A key and the character as 97, a small "a". Inner is
    // served before the window both times.
    EXPECT_THAT(log.Take(),
                ElementsAre("inner 9", "window 9 65", "inner 10", "inner 12", "window 12 97", "inner 11"));

    // Disabled, inner drops out of both routes: keys reach the window alone, and a move over inner
    // counts as one over outer.
    inner.set_enabled(false);
    ui::Type("a");
    ui::MoveTo(stage.At(74, 70));
    ui::MoveTo(stage.At(600, 70));
    // The target at x = 600 lies outside the window, which is 400 wide, and the leaving is noticed
    // only after a delay.
    ui::WaitFor("the cursor to leave", [&] { return !stage.hover_widget(); });
    EXPECT_THAT(log.Take(), ElementsAre("window 9 65", "window 12 97", "outer 8", "outer 7"));
}

TEST_F(Routing, TheCaptureWidgetGetsEverythingInItsOwnUnits) {
    outer.zoom = 2;
    point seen;
    inner.listen(event_id::mouse_down, [&] { capture_mouse(inner); });
    inner.listen(event_id::mouse_move, [&] { seen = cursor_position(&inner); });
    inner.listen(event_id::mouse_up, [&] { release_mouse(inner); });
    log.Watch(stage, "window", {1});
    stage.Hover(80, 80);
    ui::Drag(stage.At(80, 80), stage.At(470, 30));
    // At zoom 2 inner's corner lies at 50 + 2 * 10 = 70 both ways, so (470, 30) becomes ((470 -
    // 70) / 2, (30 - 70) / 2). The point is outside the window; only the capture brings it here.
    EXPECT_EQ(seen, (point{200, -20}));
    EXPECT_THAT(log.Take(), IsEmpty());

    stage.Hover(80, 80);
    ui::Press();
    // The lock puts the cursor back after a move, so going to the same spot three times adds 20
    // pixels each time: 5 + 3 * 20 / 2 = 35. On the screen the cursor stays at the stage's (100,
    // 100) plus (80, 80).
    lock_drag();
    for (int step = 0; step < 3; ++step) ui::MoveTo(stage.At(100, 80));
    EXPECT_EQ(seen, (point{35, 5})) << "three times 20 pixels on from (5, 5), at zoom 2";
    EXPECT_EQ(cursor_screen_pixels(), (point{180, 180}));
    ui::Release();
    EXPECT_EQ(cursor_position(&inner), (point{5, 5}));
    // ShowCursor returns the raised display counter, so 1 means it stood at 0 and the drag left no
    // hiding behind.
    EXPECT_EQ(ShowCursor(TRUE), 1);
}

TEST_F(Routing, AWidgetThatCannotFinishItsDragLetsGo) {
    inner.listen(event_id::mouse_down, [&] { capture_mouse(inner); });
    // Ways to lose the capture in mid-drag: inner or its parent is disabled or hidden, or Windows
    // takes the capture away. Inner has no release handler of its own, so letting go must come
    // from the toolkit.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { inner.set_enabled(on); }, [&](bool on) { outer.set_enabled(on); },
        [&](bool on) { inner.set_visible(on); }, [&](bool on) { outer.set_visible(on); },
        [&](bool) { ReleaseCapture(); }};
    log.Watch(stage.root(), "root", {2});
    for (const auto& turn : switches) {
        stage.Hover(70, 70);
        ui::Press();
        ASSERT_EQ(GetCapture(), stage.Handle());
        turn(false);
        EXPECT_EQ(GetCapture(), nullptr);
        ui::Release();
        // A click on bare root shows that input no longer goes to inner. One entry also proves
        // that the late release added none.
        ui::Click(stage.At(10, 10));
        EXPECT_THAT(log.Take(), ElementsAre("root 2"));
        turn(true);
    }
}

TEST_F(Routing, TabSkipsWhatCannotTakeTheFocusAndStepsOverComposites) {
    ui::Key(VK_TAB);
    EXPECT_TRUE(stage.root().has_focus());

    generic_button first, hidden, disabled, last;
    input_box box;
    // The parts share one rectangle, so the order in which they were placed decides the tab order,
    // not their position.
    for (widget* part : std::initializer_list<widget*>{&first, &hidden, &box, &disabled, &last})
        part->place(stage.root(), {0, 0, 50, 20});
    hidden.set_visible(false);
    disabled.set_enabled(false);
    // Each step goes on from the one before, beginning at the root. The focus wraps at both ends,
    // and the input box is a single stop whose focus lies in its panel.
    const std::pair<unsigned, widget*> steps[] = {
        {ui::kShift, &last}, {ui::kPlain, &first},       {ui::kPlain, &box.panel()}, {ui::kShift, &first},
        {ui::kShift, &last}, {ui::kShift, &box.panel()}, {ui::kPlain, &last}};
    for (const auto& [modifiers, expected] : steps) {
        ui::Key(VK_TAB, modifiers);
        EXPECT_EQ(stage.focus_widget(), expected);
    }
    // Without tab navigation the key reaches the widget where the steps ended, as character 9.
    stage.tab_navigation = false;
    log.Watch(last, "last", {12}, EventLog::kWithData);
    ui::Key(VK_TAB);
    EXPECT_THAT(log.Take(), ElementsAre("last 12 9"));
}

TEST(RoutingSafety, AnyHandlerMayDestroyItsWidgetOrItsWindow) {
    using enum event_id;
    // The flag picks what the handler destroys: false for the button alone, true for the whole
    // window while the button lives on.
    const std::pair<event_id, bool> cases[] = {
        {mouse_enter, false}, {focus_gained, false}, {mouse_down, false}, {key_down, false},
        {activated, false},   {focus_gained, true},  {mouse_down, true},  {key_down, true}};
    std::optional<Stage> stage;
    for (const auto& [id, wholeWindow] : cases) {
        if (!stage) stage.emplace();
        // Leaves the cursor outside the button, so that the click has to enter it first and
        // mouse_enter can fire.
        stage->Hover(200, 200);
        auto button = std::make_unique<generic_button>();
        // The handler belongs to a separate object, which is still alive after the button or the
        // window has gone.
        event_object owner;
        button->place(stage->root(), {0, 0, 100, 100});
        owner.listen(*button, id, [&] { wholeWindow ? stage.reset() : button.reset(); });
        ui::Click(MiddleOf(*button));
        ui::Key(VK_RETURN);
        // One of the two must be gone, which proves that the handler ran. The capture must not go
        // on naming a destroyed widget either.
        EXPECT_FALSE(stage && button);
        EXPECT_EQ(capture_widget(), nullptr);
    }
}

}  // namespace
