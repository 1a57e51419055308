#include "framework/system/text.h"
#include "tests/uikit/stage.h"
#include "uikit/input_box.h"

namespace {

// A focused box at (50, 50), 150 x 24, whose text starts at x = 54.
class Input : public testing::Test {
protected:
    Input() {
        box.place(stage.root(), {50, 50, 150, 24});
        stage.set_focus(&box, focus_reason::program);
    }

    // The text with "|" for the caret and "^" for the other end of a selection.
    std::string State() {
        const text_buffer& buffer = box.panel().buffer();
        std::wstring text = buffer.text();
        if (buffer.has_selection()) text.insert(buffer.anchor(), L"^");
        text.insert(buffer.caret() + (buffer.anchor() < buffer.caret()), L"|");
        return WideToUtf8(text);
    }

    void Paste(std::string_view text) {
        ui::SetClipboardText(text);
        ui::Key('V', ui::kCtrl);
    }

    Stage stage;
    input_box box;
    EventLog log;
};

TEST_F(Input, ReportsTypingEnterAndEscape) {
    std::string bound;
    box.bind(&bound);
    log.Watch(box, "box", {12, 45, 51, 52, 53});
    ui::Type("a");
    EXPECT_THAT(log.Take(), ElementsAre("box 51", "box 12"));
    ui::Type("b");
    ui::Key('Z', ui::kCtrl);
    EXPECT_EQ(bound, "a");
    log.Take();
    ui::Key(VK_RETURN);
    ui::Key(VK_ESCAPE);
    EXPECT_THAT(log.Take(), ElementsAre("box 52", "box 51", "box 45", "box 53"));
    EXPECT_EQ(bound, "");
    EXPECT_TRUE(stage.root().has_focus());

    box.set_text("xy");
    box.set_options({.select_on_focus = true, .activate_on_blur = true});
    ui::Key(VK_TAB);
    EXPECT_EQ(State(), "^xy|");
    log.Take();
    ui::Click(stage.At(300, 200));
    EXPECT_THAT(log.Take(), ElementsAre("box 52", "box 45"));
}

TEST_F(Input, KeysMoveSelectAndDeleteWholeCharacters) {
    ui::Type("a😀b😀c");
    const std::tuple<int, unsigned, const char*> steps[] = {{VK_RIGHT, ui::kShift, "a😀b😀c|"},
                                                            {VK_LEFT, ui::kPlain, "a😀b😀|c"},
                                                            {VK_LEFT, ui::kShift, "a😀b|😀^c"},
                                                            {VK_RIGHT, ui::kShift, "a😀b😀|c"},
                                                            {VK_HOME, ui::kShift, "|a😀b😀^c"},
                                                            {VK_LEFT, ui::kShift, "|a😀b😀^c"},
                                                            {VK_END, ui::kShift, "a😀b😀^c|"},
                                                            {VK_LEFT, ui::kPlain, "a😀b😀c|"},
                                                            {VK_BACK, ui::kPlain, "a😀b😀|"},
                                                            {VK_BACK, ui::kPlain, "a😀b|"},
                                                            {VK_DELETE, ui::kPlain, "a😀b|"},
                                                            {VK_HOME, ui::kPlain, "|a😀b"},
                                                            {VK_BACK, ui::kPlain, "|a😀b"},
                                                            {VK_RIGHT, ui::kPlain, "a|😀b"},
                                                            {VK_DELETE, ui::kPlain, "a|b"},
                                                            {'A', ui::kCtrl, "^ab|"},
                                                            {'X', ui::kPlain, "x|"}};
    for (const auto& [key, modifiers, expected] : steps) {
        ui::Key(key, modifiers);
        ASSERT_EQ(State(), expected);
    }
}

TEST(TextBuffer, KeepsTwentyStatesAndNeverBringsBackAnOverwrittenOne) {
    text_buffer buffer;
    for (int count = 0; count < 25; ++count) buffer.replace(count, count, L"x");
    int steps = 0;
    while (buffer.undo()) ++steps;
    EXPECT_EQ(steps, 19);
    EXPECT_EQ(buffer.text(), L"xxxxxx");
    EXPECT_TRUE(buffer.redo());
    EXPECT_EQ(buffer.caret(), 7);

    buffer.replace(0, 7, L"new");
    EXPECT_FALSE(buffer.redo());
    while (buffer.undo()) continue;
    EXPECT_EQ(buffer.text(), L"xxxxxx");
}

TEST_F(Input, ClipboardAndUndoWorkWithinTheOptions) {
    Paste("x\r\né");
    ui::Key(VK_LEFT, ui::kShift);
    ui::Key('X', ui::kCtrl);
    EXPECT_EQ(State() + ui::ClipboardText(), "x|é");
    ui::Key('Z', ui::kCtrl);
    EXPECT_EQ(State(), "xé|");
    ui::Key('Z', ui::kCtrl | ui::kShift);
    EXPECT_EQ(State(), "x|");

    const std::tuple<input_options, const char*, const char*> cases[] = {
        {{.mode = input_mode::decimal}, "12a", "12|3^"},
        {{.mode = input_mode::decimal}, "45", "1245|"},
        {{.mode = input_mode::hexadecimal}, "aF", "12aF|"},
        {{.mode = input_mode::hexadecimal}, "g", "12|3^"},
        {{.maximum_length = 5}, "abcd", "12abc|"},
        {{.maximum_length = 4}, "a😀", "12a|"},
        {{.maximum_length = 3}, "😀", "12|"},
        {{.read_only = true}, "a", "12|3^"}};
    for (const auto& [options, text, expected] : cases) {
        for (const bool typed : {false, true}) {
            if (typed && text == std::string_view("12a")) continue;  // typed, its digits would go in
            box.set_options(options);
            box.set_text("123");
            ui::Key(VK_LEFT, ui::kShift);
            typed ? ui::Type(text) : Paste(text);
            EXPECT_EQ(State(), expected) << text << (typed ? " typed" : " pasted");
        }
    }

    box.set_options({.masked = true});
    box.set_text("p😀");
    ui::SetClipboardText("before");
    for (const int key : {'A', 'C', 'X'}) ui::Key(key, ui::kCtrl);
    EXPECT_EQ(State() + ui::ClipboardText(), "^p😀|before");
    EXPECT_EQ(box.panel().text_range(0, -1), "●●");
}

TEST_F(Input, TheMousePlacesTheCaretAndSelects) {
    box.set_text("0😀2345");
    const std::vector<float> widths = stage.canvas()->caret_positions("0😀2");
    const int third = 54 + nearest(widths[1] + widths[2]);  // the left edge of "2"
    const int digit = nearest(widths[3]);
    stage.Hover(190, 60);
    ui::Click(stage.At(third + 2, 60));
    EXPECT_EQ(State(), "0😀|2345");
    ui::Click(stage.At(third + digit - 2, 60));
    EXPECT_EQ(State(), "0😀2|345");
    ui::Drag(stage.At(third, 60), stage.At(10, 200));
    EXPECT_EQ(State(), "|0😀^2345");
    EXPECT_THAT(stage.Pixel(56, 53), IsColor(0x0078D7));
    EXPECT_THAT(stage.Pixel(third + 3, 53), IsColor(0x1A1A1A));
    ui::DoubleClick(stage.At(190, 60));
    EXPECT_EQ(State(), "^0😀2345|");
}

TEST_F(Input, TheContextMenuOffersWhatIsAllowed) {
    box.set_text("abc");
    ui::Run([&] {
        const auto choose = [&](std::string_view item) {
            ui::Click(stage.At(190, 60), ui::Button::Right);
            const std::vector<std::string> items = ui::MenuItems();
            ui::ChooseMenuItem(item);
            return items;
        };
        EXPECT_THAT(choose("Select All"),
                    ElementsAre("(Cut)", "(Copy)", "Paste", "(Delete)", "-", "Select All"));
        EXPECT_THAT(choose("Cut"), ElementsAre("Cut", "Copy", "Paste", "Delete", "-", "Select All"));
        choose("Paste");
        choose("Paste");
        choose("Select All");
        ui::Do([&] { box.set_options({.read_only = true}); });
        EXPECT_THAT(choose("Paste"), ElementsAre("(Cut)", "Copy", "Paste", "(Delete)", "-", "Select All"));
    });
    EXPECT_EQ(State(), "^abcabc|");
}

TEST_F(Input, TheCaretStaysInViewOfALongText) {
    const input_inside_panel& panel = box.panel();
    const auto expectInView = [&](const char* when) {
        EXPECT_THAT(panel.bounds().x + panel.caret_x(),
                    testing::AllOf(testing::Ge(0), testing::Lt(panel.parent()->bounds().width)))
            << when;
    };
    Paste(std::string(100, 'w'));
    expectInView("at the end");
    ui::WaitFor("the caret at the right edge",
                [&] { return testing::Value(stage.Pixel(197, 54), IsColor(0xE6E6E6)); });
    box.lay_out_at({50, 50, 100, 24});
    expectInView("in a narrower box");
    box.set_style("input_inside_margins", int_pair{20, 3});
    expectInView("with wider margins");
    ui::Key(VK_HOME);
    ui::Type("a");
    ui::Key(VK_DELETE);
    EXPECT_EQ(panel.bounds().x, 0) << "editing the start";
    ui::Key('A', ui::kCtrl);
    ui::Type("b");
    EXPECT_EQ(panel.bounds(), (rect{0, 0, 60, 18}));
}

HKL LayoutOf(WORD language) {
    return reinterpret_cast<HKL>(static_cast<uintptr_t>(MAKELANGID(language, SUBLANG_DEFAULT)));
}

TEST_F(Input, AJapaneseCompositionReplacesItselfUntilItIsCommitted) {
    box.set_text("ab");
    box.set_options({.maximum_length = 4});
    ui::Key(VK_LEFT, ui::kShift);
    log.Watch(box, "box", {51});
    ime_context& ime = stage.ime();
    constexpr LPARAM kChanged = GCS_COMPSTR | GCS_COMPATTR;
    ime.on_input_language(LayoutOf(LANG_JAPANESE));
    ime.on_start_composition();
    ime.on_composition(kChanged, ime_snapshot{.composition = L"にほん", .cursor = 1});
    EXPECT_EQ(State(), "aに|ほん");
    ime.record_key(VK_END);
    ime.on_composition(kChanged, ime_snapshot{.composition = L"日本", .attributes = {ATTR_TARGET_CONVERTED}});
    EXPECT_EQ(State(), "a日本|");
    EXPECT_THAT(log.Take(), ElementsAre("box 51")) << "only for the selection";

    ime.record_key('G');
    ime.on_composition(kChanged, ime_snapshot{.composition = L"g", .cursor = 1});
    EXPECT_EQ(State(), "a日本g|");
    EXPECT_TRUE(box.panel().is_composing());
    ime.on_end_composition(0, ime_snapshot{.result = L"語"});
    EXPECT_EQ(State(), "a日本語|");
    EXPECT_THAT(log.Take(), ElementsAre("box 51", "box 51"));
    EXPECT_FALSE(box.panel().is_composing());
}

TEST_F(Input, AKoreanCompositionKeepsEachFinishedSyllable) {
    ime_context& ime = stage.ime();
    ime.on_input_language(LayoutOf(LANG_KOREAN));
    ime.on_start_composition();
    ime.record_key('S');
    ime.on_composition(GCS_COMPSTR, ime_snapshot{.composition = L"한"});
    ime.on_composition(GCS_COMPSTR | GCS_RESULTSTR, ime_snapshot{.composition = L"ㄱ", .result = L"한"});
    ime.on_composition(GCS_CURSORPOS, ime_snapshot{.composition = L"ignored"});
    EXPECT_EQ(State(), "한ㄱ|");
    ime.on_end_composition(0, ime_snapshot{.result = L"글"});
    EXPECT_EQ(State(), "한글|");
}

TEST_F(Input, OnlyAFocusedPlainFieldHasAnInputMethod) {
    const auto enabled = [&] { return read_ime(stage.Handle()).has_value(); };
    EXPECT_TRUE(enabled());
    const std::wstring typed = L"かな";
    const HIMC context = ImmGetContext(stage.Handle());
    ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(typed.data()), 2 * typed.size(),
                             nullptr, 0);
    ui::Settle();
    EXPECT_EQ(box.get_text(), "かな");
    EXPECT_TRUE(box.panel().is_composing());

    stage.set_focus(nullptr, focus_reason::program);
    ui::Settle();
    EXPECT_EQ(box.get_text(), "かな");
    EXPECT_FALSE(enabled() || box.panel().is_composing());
    for (const input_options& options : {input_options{.masked = true}, {.mode = input_mode::decimal}}) {
        box.set_options(options);
        stage.set_focus(&box, focus_reason::program);
        EXPECT_FALSE(enabled());
    }
}

}  // namespace
