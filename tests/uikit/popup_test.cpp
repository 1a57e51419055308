/*
 * Drives a message popup with simulated clicks and keys and checks the number its modal loop
 * returns. show prepares the title, text and kind; Answer then runs show_modal together with a
 * scripted user action, so a single show can serve several modal runs. Geometry and styles are
 * checked on the shown popup without a modal loop. The last test needs no popup: it fills a stage
 * with buttons, check boxes and input boxes and measures the text they drew.
 */
#include "tests/uikit/stage.h"
#include "uikit/input_box.h"
#include "uikit/message_popup.h"

namespace {

using enum popup_kind;

// Runs the popup modally while user() plays the person at the screen, and returns what show_modal
// gave. The popup must already be shown under the title "Question", because the wait looks for
// that window. The start value -1 differs from the results 0 and 1 that the callers expect.
int32_t Answer(message_popup& popup, const ui::Action& user) {
    int32_t result = -1;
    ui::Run([&] { result = popup.show_modal(); },
            [&] {
                ui::WaitForWindow("Question");
                // Windows sends keys to the window with the focus, so input sent before the popup
                // has it would go elsewhere.
                ui::WaitFor("the keyboard focus", [&] { return GetFocus() == popup.native().handle(); });
                user();
            });
    return result;
}

TEST(Popup, EveryKindHasItsCaptionsAndResults) {
    // The fields are the kind, the two captions and the result of Return. An empty caption stands
    // for a hidden button. Return need not match the first button: with ok, a click on it gives 1
    // but Return gives 0, and waiting gives 1 with no button at all.
    const std::tuple<popup_kind, std::string, std::string, int> cases[] = {
        {ok_cancel, "OK", "CANCEL", 1}, {ok, "OK", "", 0},
        {yes_no, "YES", "NO", 1},       {yes_cancel_no, "YES (CANCEL)", "NO", 1},
        {custom, "Keep", "Discard", 1}, {waiting, "", "", 1}};
    // One popup serves all the kinds, so show has to replace the captions and visibility left by
    // the kind before. The two texts set here appear only under custom.
    message_popup popup(400);
    popup.first_button_text = "Keep";
    popup.second_button_text = "Discard";
    for (const auto& [kind, first, second, enter] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        popup.show(nullptr, "Question", "Go on?", kind);
        const auto expectButton = [&](generic_button& button, const std::string& caption, int result) {
            EXPECT_EQ(button.is_shown() ? button.text() : "", caption);
            // A hidden button can't be clicked, so only its absence is checked.
            if (!caption.empty()) EXPECT_EQ(Answer(popup, [&] { ui::Click(MiddleOf(button)); }), result);
        };
        expectButton(popup.first_button(), first, 1);
        expectButton(popup.second_button(), second, 0);
        EXPECT_EQ(Answer(popup, [] { ui::Key(VK_RETURN); }), enter) << "whichever button has the focus";
        EXPECT_EQ(Answer(popup, [] { ui::Key(VK_ESCAPE); }), 0);
    }
    // The window's own close command counts as a refusal, like Escape. The popup is still in the
    // waiting kind here, so this works without buttons too.
    EXPECT_EQ(Answer(popup, [&] { ui::CloseByFrame(popup.native().handle()); }), 0);
}

TEST(Popup, LaysItselfOutAroundItsTextAndFollowsItsRootsStyles) {
    Stage stage({500, 400});
    message_popup popup(400);
    popup.show(&stage, "Question", "One line", ok_cancel);
    widget& root = popup.root();
    EXPECT_EQ(root.bounds(), (rect{0, 0, 400, 114}));
    // Centred on the stage, whose middle is (500 + 400 / 2, 400 + 300 / 2) = (700, 550): half of
    // 400 x 114 back from there is (500, 493).
    EXPECT_EQ(popup.native().outer_pixels().position(), (point{500, 493}));
    // The text ends at 68 + 312 = 380, which leaves a margin of 20 in the width of 400. Its height
    // depends on the font, so it only has an upper limit.
    EXPECT_THAT(popup.text_rect(), testing::FieldsAre(68, 20, 312, testing::Lt(24)));
    EXPECT_TRUE(popup.first_button().has_focus());
    // Both buttons and their gap take 100 + 10 + 100 = 210. Code 0 starts at the margin of 20,
    // code 2 ends at 380, and code 1 centres them at (400 - 210) / 2 = 95. The unknown code 7
    // falls back to the centre.
    for (const auto& [code, x] : {std::pair{0, 20}, {2, 170}, {1, 95}, {7, 95}}) {
        root.set_style("message_popup_button_align", code);
        EXPECT_EQ(popup.first_button().bounds(), (rect{x, 64, 100, 30}));
        EXPECT_EQ(popup.second_button().bounds(), (rect{x + 110, 64, 100, 30}));
    }

    root.set_style("button_font_size", 20.0f);
    EXPECT_EQ(popup.second_button().style<float>("button_font_size"), 20);
    // The check box keeps a font size of its own and doesn't follow the root's button_font_size,
    // though it does follow checkbox_text_gap below.
    EXPECT_EQ(popup.do_not_show_again_box().style<float>("button_font_size"), 11);
    root.set_style("checkbox_text_gap", 9);
    EXPECT_EQ(popup.do_not_show_again_box().style<int32_t>("checkbox_text_gap"), 9);
    // Four bytes that are no picture count as having no image: the text moves from 68 to the
    // margin at 20.
    root.set_style("message_popup_image", style_image{reinterpret_cast<const uint8_t*>("junk"), 4});
    EXPECT_EQ(popup.text_rect().x, 20);
}

TEST(Popup, OffersNotToShowAgain) {
    message_popup popup(400);
    popup.show(nullptr, "Question",
               "This preset has changes that are not saved. They will be lost if another one is loaded now. "
               "Load it anyway?",
               yes_no);
    const check_box& box = popup.do_not_show_again_box();
    EXPECT_FALSE(box.is_shown());
    // Has to follow show, since the next show withdraws the offer and clears the tick.
    popup.offer_do_not_show_again();
    EXPECT_GE(box.bounds().y, popup.text_rect().bottom());
    EXPECT_EQ(box.bounds().bottom() + 10, popup.first_button().bounds().y);
    Answer(popup, [&] {
        ui::Click(MiddleOf(box));
        KeepPicture("uikit_popup", ui::Screenshot(popup.native().handle()));
        // Escape refuses the question, yet the tick made before it is kept and can be read after
        // the loop has ended.
        ui::Key(VK_ESCAPE);
    });
    EXPECT_TRUE(popup.do_not_show_again());
    popup.show(nullptr, "Question", "Again", ok);
    EXPECT_FALSE(popup.do_not_show_again() || box.is_shown());
}

TEST(Popup, AWaitRunsItsDots) {
    message_popup popup(300);
    popup.show(nullptr, "Question", "Wait", waiting);
    std::vector<std::string> texts;
    // The handler ends the loop itself, so show_modal can be called directly without a scripted
    // user. Four ticks are needed to see three dots go back to one, and the 5 shows that
    // end_modal's value is passed through unchanged.
    popup.listen(popup.root(), event_id::timer, [&] {
        texts.push_back(popup.displayed_text());
        if (texts.size() == 4) popup.end_modal(5);
    });
    EXPECT_EQ(popup.show_modal(), 5);
    EXPECT_THAT(texts, ElementsAre("Wait.", "Wait..", "Wait...", "Wait."));
}

TEST(Gallery, EveryWidgetDrawsItsText) {
    Stage stage;
    PaintSolid(stage.root(), stage.root().style<color>("message_popup_back_color"));
    stage.root().repaint();
    std::array<generic_button, 5> buttons;
    std::array<check_box, 5> boxes;
    std::array<input_box, 5> inputs;
    for (int row = 0; row < 5; ++row) {
        const char* captions[] = {"Plain", "Toggled", "Disabled", "Round", "Clipped at the right edge"};
        buttons[row].place(stage.root(), {15, 20 + 55 * row, 100, 30});
        buttons[row].set_text(captions[row]);
        boxes[row].place(stage.root(), {130, 20 + 55 * row, 100, 30});
        boxes[row].set_text("Check");
        // The row number doubles as the arrangement, so the five boxes use the codes 0 to 4.
        boxes[row].layout(static_cast<check_arrangement>(row));
        boxes[row].set_checked(row % 2);
        boxes[row].set_enabled(row != 2);
        inputs[row].place(stage.root(), {245, 23 + 55 * row, 140, 24});
        inputs[row].set_text(row == 1 ? "" : "Some text");
    }
    buttons[1].toggled = true;
    buttons[2].set_enabled(false);
    buttons[3].set_style("button_round_edges", true);
    buttons[4].set_style("button_text_clip", true);
    buttons[4].set_style("button_font_alignment", 0);
    // This input was given an empty text above, which lets the placeholder show.
    inputs[1].set_options({.placeholder = "Placeholder"});
    inputs[2].set_enabled(false);
    inputs[3].set_style("input_inside_margins", int_pair{10, 3});
    inputs[3].set_style("input_round_edges", true);
    inputs[4].set_options({.masked = true});
    // The focus comes first because the shifted arrow keys, which extend a selection, go to the
    // widget that has it.
    stage.set_focus(&inputs[0], focus_reason::program);
    for (int step = 0; step < 4; ++step) ui::Key(VK_LEFT, ui::kShift);

    const standin::Picture picture = ui::Screenshot(stage.Handle());
    KeepPicture("uikit_widgets", picture);
    for (const widget* shown : stage.root().children()) {
        const rect bounds = shown->bounds();
        // The inset keeps frames and edges out of the measurement. The background is sampled just
        // above it, once for each widget, as their faces differ: for the first button the area is
        // x 35 to 95 and y 24 to 46, the sample (95, 22). Ink wider than 10 pixels must then come
        // from the text.
        const RECT inside{bounds.x + 20, bounds.y + 4, bounds.right() - 20, bounds.bottom() - 4};
        const uint32_t background = ui::ColorAt(picture, bounds.right() - 20, bounds.y + 2);
        EXPECT_GT(to_rect(ui::InkBounds(picture, inside, background)).width, 10)
            << bounds.x << ", " << bounds.y;
    }
}

}  // namespace
