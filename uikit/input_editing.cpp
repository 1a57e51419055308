// What keys, the mouse, the clipboard and an input method do to a text input. Whoever hears of a change
// may destroy the input, so a notice is the last step or is followed by a check.
#include <utility>

#include "framework/system/text.h"
#include "uikit/clipboard.h"
#include "uikit/cursor.h"
#include "uikit/input_inside_panel.h"
#include "uikit/keyboard.h"
#include "uikit/window.h"

namespace krsdk::ui {

namespace {

enum menu_item : int32_t {
    cut_item = 1,
    copy_item,
    paste_item,
    delete_item,
    select_all_item,
    separator_item
};

}  // namespace

void input_inside_panel::insert_text(std::wstring text, bool composition, bool notify) {
    const std::optional<std::wstring> admitted = buffer_.admit(std::move(text));
    if (!admitted || options_.read_only) return;
    const int32_t start = composition ? composition_.start : buffer_.caret();
    const int32_t inserted =
        buffer_.replace(start, start + (composition ? composition_.length : 0), *admitted);
    if (inserted < std::ssize(*admitted)) MessageBeep(MB_OK);
    if (composition) {
        buffer_.move_caret(start + std::clamp(composition_.cursor, 0, inserted), /*extend=*/false);
        const extent size = measure_text(text_range(start, inserted));
        composition_.length = inserted;
        composition_.area = rect_at({width_up_to(start), (bounds().height - size.height) / 2}, size);
    }
    show_change(notify);
}

void input_inside_panel::delete_range(int32_t position, int32_t count) {
    count = std::min(count, buffer_.length() - position);
    if (options_.read_only || count <= 0) return;
    const int32_t caret = buffer_.caret();
    buffer_.replace(position, position + count, {});
    buffer_.move_caret(position < caret ? std::max(caret - count, position) : caret, /*extend=*/false);
    show_change(/*notify=*/true);
}

void input_inside_panel::delete_selection() {
    delete_range(buffer_.selection_start(), buffer_.selection_end() - buffer_.selection_start());
}

void input_inside_panel::replace_selection(const std::wstring& text) {
    if (!buffer_.admit(text)) return;
    const watched self(this);
    delete_selection();
    if (self) insert_text(text, /*composition=*/false, /*notify=*/true);
}

void input_inside_panel::show_change(bool notify) {
    fit_to_text();
    if (notify) box_.raise_notice(event_id::value_changed);
}

void input_inside_panel::select_all() {
    buffer_.select(0, buffer_.length());
    scroll_to_caret();
}

void input_inside_panel::copy() {
    // With nothing selected, the clipboard keeps what it has.
    if (!options_.masked && buffer_.has_selection())
        write_clipboard(hosting_window()->native().handle(), Utf8ToWide(selected_text()));
}

void input_inside_panel::cut() {
    if (options_.masked || options_.read_only) return;
    copy();
    delete_selection();
}

void input_inside_panel::paste() {
    if (!options_.read_only) replace_selection(read_clipboard(hosting_window()->native().handle()));
}

void input_inside_panel::on_character(wchar_t unit) {
    if (options_.read_only) return;
    const watched self(this);
    if (unit == VK_RETURN) {
        box_.raise_notice(event_id::activated);
    } else if (unit == VK_ESCAPE) {
        hosting_window()->set_focus(&hosting_window()->root(), focus_reason::program);
        if (self) box_.raise_notice(event_id::cancelled);
    } else if (!is_control_down()) {
        type(unit);
        if (self) box_.raise_notice(event_id::char_input);
    }
}

void input_inside_panel::type(wchar_t unit) {
    // The halves of a pair come in two messages, and go in together or not at all.
    const wchar_t first_half = std::exchange(high_surrogate_, IS_HIGH_SURROGATE(unit) ? unit : 0);
    if (IS_SURROGATE_PAIR(first_half, unit)) return replace_selection({first_half, unit});
    if (IS_HIGH_SURROGATE(unit) || IS_LOW_SURROGATE(unit) || unit == VK_TAB) return;
    if (unit != VK_BACK) return replace_selection({unit});
    if (buffer_.has_selection()) return delete_selection();
    const int32_t previous = buffer_.before(buffer_.caret());
    delete_range(previous, buffer_.caret() - previous);
}

void input_inside_panel::on_key(int32_t key) {
    const int32_t caret = buffer_.caret();
    switch (key) {
    case VK_ESCAPE:
        if (options_.read_only) return;
        select_all();
        return delete_selection();
    case VK_HOME: return move_caret_to(0);
    case VK_END: return move_caret_to(buffer_.length());
    case VK_LEFT: return step_caret_to(buffer_.before(caret));
    case VK_RIGHT: return step_caret_to(buffer_.after(caret));
    case VK_DELETE:
        return buffer_.has_selection() ? delete_selection()
                                       : delete_range(caret, buffer_.after(caret) - caret);
    default:
        if (is_control_down()) on_shortcut(key);
    }
}

void input_inside_panel::on_shortcut(int32_t key) {
    switch (key) {
    case 'A': return select_all();
    case 'C': return copy();
    case 'X': return cut();
    case 'V': return paste();
    case 'Z':
        if (!options_.read_only && (is_shift_down() ? buffer_.redo() : buffer_.undo()))
            show_change(/*notify=*/true);
    }
}

void input_inside_panel::move_caret_to(int32_t position) {
    buffer_.move_caret(position, /*extend=*/is_shift_down());
    scroll_to_caret();
}

// Without Shift, a first press only gives up the selection.
void input_inside_panel::step_caret_to(int32_t position) {
    caret_shown_ = true;
    move_caret_to(buffer_.has_selection() && !is_shift_down() ? buffer_.caret() : position);
}

void input_inside_panel::on_composition(composition_step step) {
    if (options_.read_only) return;
    const watched self(this);
    delete_selection();
    if (!self) return;

    const ime_context& ime = hosting_window()->ime();
    if (step == composition_step::started) {
        composition_ = {.start = buffer_.caret()};
        if (ime.primary_language() == LANG_JAPANESE) composition_.look = composition_look::underlined;
        if (ime.primary_language() == LANG_KOREAN) composition_.look = composition_look::block;
        return;
    }
    const bool is_result = step == composition_step::result;
    composition_.cursor = ime.cursor();
    insert_text(ime.text(), /*composition=*/true, /*notify=*/is_result);
    if (self && is_result) composition_ = {};
}

void input_inside_panel::on_mouse_down(mouse_button button) {
    if (focused_ && button == mouse_button::left)
        begin_drag();
    else if (focused_ && button == mouse_button::right)
        run_context_menu();
}

void input_inside_panel::begin_drag() {
    const watched self(this);
    caret_shown_ = true;
    capture_mouse(*this);
    clusters_ = char_positions(text_range(0, -1));
    const int32_t index = index_under_cursor();
    buffer_.move_caret(buffer_.caret(), /*extend=*/false);
    if (index != buffer_.caret()) hosting_window()->ime().complete_composition();
    if (!self) return;
    buffer_.move_caret(index, /*extend=*/false);
    drag_anchor_ = buffer_.caret();
    scroll_to_caret();
}

void input_inside_panel::on_mouse_move() {
    if (!focused_ || capture_widget() != this) return;
    caret_shown_ = true;
    const int32_t index = index_under_cursor();
    if (index == buffer_.caret()) return;
    buffer_.select(drag_anchor_, index);
    scroll_to_caret();
}

// The boundary between characters that is nearest to the cursor.
int32_t input_inside_panel::index_under_cursor() const {
    const int32_t x = std::max(cursor_position(this).x - text_offset.x, 0);
    int32_t index = 0;
    float left = 0;
    for (const auto& [width, length] : clusters_) {
        if (x < left + width / 2) break;
        index = options_.masked ? buffer_.after(index) : index + length;
        left += width;
    }
    return std::min(index, buffer_.length());
}

void input_inside_panel::build_context_menu() {
    menu_.add_item(cut_item, popup_menu::no_parent, "Cut");
    menu_.add_item(copy_item, popup_menu::no_parent, "Copy");
    menu_.add_item(paste_item, popup_menu::no_parent, "Paste");
    menu_.add_item(delete_item, popup_menu::no_parent, "Delete");
    menu_.add_separator(separator_item);
    menu_.add_item(select_all_item, popup_menu::no_parent, "Select All");
}

void input_inside_panel::run_context_menu() {
    const bool can_copy = buffer_.has_selection() && !options_.masked;
    const bool can_delete = buffer_.has_selection() && !options_.read_only;
    menu_.set_item_enabled(cut_item, can_copy && can_delete);
    menu_.set_item_enabled(copy_item, can_copy);
    menu_.set_item_enabled(delete_item, can_delete);

    const watched self(this);
    set_cursor(cursor_shape::arrow);
    const auto chosen = menu_.choose(hosting_window()->native().handle(), cursor_screen_pixels());
    set_cursor(cursor_shape::i_beam);
    if (!chosen || !self || !hosting_window()) return;
    switch (*chosen) {
    case cut_item: return cut();
    case copy_item: return copy();
    case paste_item: return paste();
    case delete_item: return delete_selection();
    case select_all_item: return select_all();
    }
}

}  // namespace krsdk::ui
