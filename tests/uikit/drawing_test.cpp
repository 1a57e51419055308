#include "tests/uikit/stage.h"

namespace {

// Paints the stage with `draw` and returns what the screen shows.
standin::Picture Drawn(Stage& stage, const std::function<void(renderer&)>& draw) {
    event_object owner;
    owner.listen(stage.root(), event_id::paint, [&] { draw(*stage.canvas()); });
    stage.root().invalidate(/*update_now=*/true);
    return ui::Screenshot(stage.Handle());
}

rect Ink(const standin::Picture& picture, RECT area = {0, 0, 400, 300}) {
    return to_rect(ui::InkBounds(picture, area, 0xFF000000));
}

TEST(Drawing, LinesAndOutlinesLandOnWholePixels) {
    Stage stage;
    const auto picture = Drawn(stage, [](renderer& canvas) {
        canvas.set_line(kRed);
        stroke_rect(canvas, {10, 10, 20, 20});
        draw_line(canvas, {110, 10}, {120, 10});
        canvas.set_line(kRed, line_style::solid, 0);
        stroke_rect(canvas, {210, 10, 20, 20});
    });
    EXPECT_EQ(Ink(picture, {0, 0, 100, 100}), (rect{10, 10, 20, 20}));
    EXPECT_EQ(Ink(picture, {11, 11, 29, 29}), rect{});
    EXPECT_EQ(Ink(picture, {100, 0, 400, 100}), (rect{110, 10, 10, 1}));
    EXPECT_THAT(ui::ColorAt(picture, 115, 10), IsColor(0xFF0000));
}

TEST(Drawing, TextIsMeasuredAlignedClippedAndColouredByRuns) {
    Stage stage;
    renderer& canvas = *stage.canvas();
    const font face{"Tahoma", 40};
    set_font(canvas, face);
    const extent block = canvas.measure_text("█");
    EXPECT_THAT(canvas.measure_text(""), testing::FieldsAre(1, testing::Gt(1)));
    EXPECT_GT(canvas.measure_text("█ █", {block.width + 5, 0}).height, block.height * 3 / 2);
    EXPECT_GT(canvas.measure_text("a ").width, canvas.measure_text("a").width);
    EXPECT_THAT(canvas.caret_positions("█😀"),
                ElementsAre(0, testing::FloatNear(block.width, 1), testing::Gt(0)));

    const text_run runs[] = {{face, 0, 1, kRed}, {face, 1, 2}};
    const auto picture = Drawn(stage, [&](renderer&) {
        canvas.set_text_color(kGreen);
        set_text_alignment(canvas, horizontal_align::leading, vertical_align::top);
        canvas.draw_text({0, 0, 400, 100}, "██", runs);
        canvas.draw_text_clipped({0, 100, 400, 100}, {5, 110, 10, 10}, "██");
        set_text_alignment(canvas, horizontal_align::trailing, vertical_align::bottom);
        canvas.draw_text({0, 200, 400, 100}, "█");
    });
    EXPECT_THAT(ui::ColorAt(picture, block.width / 2, 20), IsColor(0xFF0000));
    EXPECT_THAT(ui::ColorAt(picture, block.width * 3 / 2, 20), IsColor(0x00FF00));
    EXPECT_EQ(Ink(picture, {0, 100, 400, 200}), (rect{5, 110, 10, 10}));
    EXPECT_THAT(ui::ColorAt(picture, 395, 290), IsColor(0x00FF00));
}

TEST(Images, OneImageServesTwoWindowsAndOutlivesThem) {
    auto first = std::make_unique<Stage>();
    auto second = std::make_unique<Stage>(point{600, 100});
    image picture;
    const auto shown = [&](Stage& stage) {
        return ui::ColorAt(
            Drawn(stage, [&](renderer& canvas) { draw_image(canvas, {20, 20}, picture, {0, 10, 10, 10}); }),
            25, 25);
    };
    const style_image record = Frames(2, /*scale=*/4);
    EXPECT_FALSE(picture.load({record.bytes + 1, record.length - 1}, 1));
    EXPECT_FALSE(picture.load({record.bytes, record.length / 2}, 1));
    EXPECT_THAT(shown(*first), IsColor(0));

    ASSERT_TRUE(picture.load_once(record));
    EXPECT_EQ(picture.frame_size(2), (extent{10, 10}));
    for (Stage* stage : {first.get(), second.get()}) EXPECT_THAT(shown(*stage), IsColor(FrameColor(1)));
    image_multiply(picture, {1, 1, 2, 1}, {});
    for (Stage* stage : {first.get(), second.get()}) EXPECT_THAT(shown(*stage), IsColor(2 * FrameColor(1)));
    EXPECT_EQ(picture.bitmap_count(), 2u);
    first.reset();
    EXPECT_EQ(picture.bitmap_count(), 1u);
    second.reset();
    picture.release_bitmaps();
    EXPECT_TRUE(picture.load_once(record));
}

TEST(Images, MultiplyingTruncatesSaturatesAndKeepsToItsArea) {
    standin::Picture gray(8, 8, 8);
    gray.Fill({1, 101 / 255.0f, 101 / 255.0f, 101 / 255.0f});
    image picture;
    ASSERT_TRUE(picture.load_once(Encoded(gray, 1, /*scale=*/2)));
    image_multiply(picture, {3, -1, 0.5f, 0.5f}, {1, 1, 1, 1});
    const pixel_view view = picture.lock_pixels();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x <= 4 && y >= 1 && y <= 3;
            EXPECT_EQ(reinterpret_cast<uint32_t*>(view.data + y * view.stride)[x],
                      inside ? 0x7FFF0032 : 0xFF656565);
        }
    }
    picture.update_pixels(view);
}

}  // namespace
