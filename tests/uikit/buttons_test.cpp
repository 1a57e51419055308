#include "tests/uikit/stage.h"
#include "uikit/check_box.h"
#include "uikit/generic_button.h"

namespace {

// Each widget is at (50, 50), 100 x 30.
template <typename Widget>
class OnStage : public testing::Test {
protected:
    OnStage() { subject.place(stage.root(), {50, 50, 100, 30}); }

    Stage stage;
    Widget subject;
    EventLog log;
};

using Button = OnStage<generic_button>;
using CheckBox = OnStage<check_box>;

TEST_F(Button, PaintsEachStateInItsColoursAndFrame) {
    subject.set_style("button_color_pressed", kRed);
    subject.set_style("button_image", Frames(8));
    subject.toggle_mode = true;
    const auto expectLook = [&](int fill, int border, int frame) {
        EXPECT_THAT(stage.Pixel(55, 55), IsColor(fill)) << frame;
        EXPECT_THAT(stage.Pixel(50, 50), IsColor(border)) << frame;
        EXPECT_THAT(stage.Pixel(100, 65), IsColor(FrameColor(frame))) << frame;
    };
    expectLook(0x2C2D31, 0x2C2D31, 0);
    stage.Hover(60, 60);
    expectLook(0x3D3F43, 0xFFFFFF, 1);
    ui::Press();
    expectLook(0xFF0000, 0xFFFFFF, 3);
    ui::Release();
    expectLook(0x3D3F43, 0xFFFFFF, 5);
    stage.Hover(10, 10);
    expectLook(0x304A81, 0x999999, 4);
    stage.set_focus(nullptr, focus_reason::program);
    subject.toggled = false;
    subject.set_enabled(false);
    expectLook(0x161718, 0x161718, 2);
}

TEST_F(Button, ActivatesOnlyForALeftClickThatEndsInsideOrForEnter) {
    log.Watch(subject, "button", {52}, EventLog::kWithData);
    stage.Hover(60, 60);
    ui::Click(stage.At(60, 60), ui::Button::Right);
    ui::Drag(stage.At(60, 60), stage.At(151, 60));
    ui::Drag(stage.At(10, 10), stage.At(60, 60));
    EXPECT_THAT(log.Take(), IsEmpty());

    ui::Drag(stage.At(60, 60), stage.At(150, 80));
    ui::Key(VK_RETURN);
    ui::Key(VK_SPACE);
    subject.toggle_mode = true;
    ui::Click(stage.At(60, 60));
    ui::Key(VK_RETURN);
    EXPECT_THAT(log.Take(), ElementsAre("button 52 0", "button 52 0", "button 52 1", "button 52 0"));
}

TEST(ButtonRules, MissingFramesFallBackAndClippedTextDoesNotWrap) {
    const std::tuple<button_state, uint32_t, int> cases[] = {
        {{.hover = true, .pressed = true, .toggled = true}, 1, 0},
        {{.hover = true, .pressed = true}, 2, 1},
        {{.toggled = true}, 4, 0},
        {{.hover = true, .toggled = true}, 5, 1},
        {{.disabled = true, .toggled = true}, 6, 2},
        {{.disabled = true, .toggled = true}, 7, 6},
        {{.hover = true, .pressed = true, .toggled = true}, 7, 3},
        {{.hover = true, .pressed = true, .toggled = true}, 8, 7}};
    for (const auto& [state, frames, expected] : cases)
        EXPECT_EQ(button_frame(state, frames), expected) << frames;
    EXPECT_EQ(unwrapped_layout({100, 30}, {10, 4}, horizontal_align::trailing), (rect{-1000, 4, 1080, 22}));
    EXPECT_EQ(unwrapped_layout({100, 30}, {10, 4}, horizontal_align::centered), (rect{-500, 4, 1080, 22}));
}

TEST_F(Button, FollowsItsStyles) {
    style_image frameless = Frames(1);
    frameless.frame_count = 0;
    subject.set_style("button_image", frameless);
    EXPECT_THAT(stage.Pixel(100, 65), IsColor(FrameColor(0)));
    subject.set_style("button_image_filter_multiply", color{1, 1, 4, 1});
    subject.set_style("button_image_strech", true);
    EXPECT_THAT(stage.Pixel(60, 55), IsColor(4 * FrameColor(0)));

    standin::Picture band(40, 10, 8);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x)
            band.Set(x, y, {1, x < 10 ? 1.f : 0, x / 10 == 1 ? 1.f : 0, x >= 30 ? 1.f : 0});
    subject.set_style("button_image", style_image{});
    subject.set_style("button_back_image", Encoded(band));
    subject.set_style("button_round_edges", true);
    const std::pair<point, int> probes[] = {{{55, 55}, 0xFF0000},  {{100, 55}, 0x00FF00},
                                            {{145, 55}, 0x0000FF}, {{100, 65}, 0x2C2D31},
                                            {{53, 76}, 0},         {{56, 73}, 0x2C2D31}};
    for (const auto& [at, rgb] : probes) EXPECT_THAT(stage.Pixel(at.x, at.y), IsColor(rgb)) << at.x;

    subject.set_style("button_text_margins", int_pair{10, 0});
    subject.set_style("button_auto_size", true);
    EXPECT_EQ(subject.bounds().width, 65);
    subject.set_text("A caption that needs more room");
    EXPECT_EQ(subject.bounds().width, stage.canvas()->measure_text(subject.text()).width + 20);
    subject.set_style("button_auto_size_min_max", int_pair{0, 90});
    EXPECT_EQ(subject.bounds(), (rect{50, 50, 90, 30}));
}

TEST_F(CheckBox, FlipsBetweenTwoNoticesAndMirrorsItsFlag) {
    subject.set_style("checkbox_image", Frames(6));
    const auto frame = [&] { return stage.Pixel(100, 65); };
    std::vector<std::pair<event_phase, bool>> notices;
    log.listen(subject, event_id::value_changed, [&](const event_info& event) {
        EXPECT_EQ(event.aux_code, event_aux::notice);
        notices.emplace_back(event.phase, subject.is_checked());
    });
    stage.Hover(60, 60);
    ui::Click(stage.At(60, 60));
    EXPECT_THAT(frame(), IsColor(FrameColor(4))) << "disabled until it is bound";

    bool flag = false;
    subject.bind(&flag);
    stage.Hover(10, 10);
    EXPECT_THAT(frame(), IsColor(FrameColor(0)));
    stage.Hover(60, 60);
    EXPECT_THAT(frame(), IsColor(FrameColor(2)));
    ui::Click(stage.At(60, 60), ui::Button::Right);
    EXPECT_THAT(frame(), IsColor(FrameColor(3)));
    EXPECT_TRUE(flag);
    stage.Hover(10, 10);
    EXPECT_THAT(frame(), IsColor(FrameColor(1)));
    EXPECT_THAT(stage.Pixel(95, 60), IsColor(0x4195C0)) << "the focus outline";

    flag = false;
    subject.repaint();
    EXPECT_THAT(frame(), IsColor(FrameColor(0)));
    subject.set_style("checkbox_image", Frames(2));
    subject.set_checked(true);
    subject.set_enabled(false);
    EXPECT_THAT(frame(), IsColor(FrameColor(1)));
    EXPECT_THAT(notices,
                ElementsAre(std::pair{event_phase::before, false}, std::pair{event_phase::after, true}));
}

TEST_F(CheckBox, ArrangesPictureAndText) {
    subject.layout(check_arrangement::text_first_left);
    EXPECT_EQ(subject.image_rect(), (rect{0, 8, 14, 14})) << "no gap without a text";

    subject.set_text("Label");
    const int text = subject.text_rect().width;
    const int middle = (100 - 19 - text) / 2;
    const std::pair<int, int> positions[] = {
        {0, 19},       {81 - text, 100 - text}, {middle, middle + 19},       {0, 100 - text},
        {text + 5, 0}, {86, 81 - text},         {middle + 5 + text, middle}, {86, 0},
        {86, 0}};  // an unknown code moves nothing
    for (int code = 0; code < std::ssize(positions); ++code) {
        subject.layout(static_cast<check_arrangement>(code));
        EXPECT_EQ(std::pair(subject.image_rect().x, subject.text_rect().x), positions[code]) << code;
    }
    subject.set_style("checkbox_font_size", 22.0f);
    EXPECT_NEAR(subject.text_rect().width, 2 * text, 3);
}

}  // namespace
