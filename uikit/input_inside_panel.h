// The editing core of a text input. It is as wide as its text needs, and slides within its parent to keep
// the caret in view. Its styles are the box's, and it reports on the box.
#pragma once

#include <string>
#include <vector>

#include "uikit/popup_menu.h"
#include "uikit/renderer.h"
#include "uikit/text_buffer.h"
#include "uikit/widget.h"

namespace krsdk::ui {

struct input_options {
    std::string placeholder;  // shown while the text is empty
    bool placeholder_while_focused = false;
    bool masked = false;  // shows dots, and allows neither copying nor an input method
    bool read_only = false;
    bool select_on_focus = false;
    bool activate_on_blur = false;
    input_mode mode = input_mode::any_text;
    std::optional<int32_t> maximum_length;  // UTF-16 units
};

class input_inside_panel : public widget {
public:
    explicit input_inside_panel(widget& box);
    ~input_inside_panel() override;

    void set_options(input_options options);
    // Raises nothing, and leaves nothing to undo.
    void set_text(std::string_view text);
    const text_buffer& buffer() const { return buffer_; }
    bool is_composing() const { return composition_.length > 0; }

    // At the caret or, for a composition, in place of the composition so far.
    void insert_text(std::wstring text, bool composition, bool notify);
    void delete_range(int32_t position, int32_t count);
    void delete_selection();
    void select_all();
    void copy();
    void paste();
    // Of the text as it is displayed; a count of -1 reaches to the end.
    std::string text_range(int32_t position, int32_t count) const;
    // Of the text itself, even when it is masked.
    std::string selected_text() const;

    void scroll_to_caret();
    void fit_to_text();
    // Where the caret is drawn, in the panel's coordinates.
    int32_t caret_x() const { return caret_x_ + text_offset.x; }

private:
    static constexpr point text_offset{1, 0};

    enum class composition_look { plain, underlined, block };

    struct composition_state {
        int32_t start = 0;
        int32_t length = 0;
        int32_t cursor = 0;
        rect area;
        composition_look look = composition_look::plain;
    };

    void on_create();
    void on_focus_gained();
    void on_focus_lost();
    void on_blink();
    void follow_parent(extent old_size);
    bool allows_ime() const { return options_.mode == input_mode::any_text && !options_.masked; }

    // In input_editing.cpp.
    void on_character(wchar_t unit);
    void type(wchar_t unit);
    void on_key(int32_t key);
    void on_shortcut(int32_t key);
    void on_composition(composition_step step);
    void on_mouse_down(mouse_button button);
    void on_mouse_move();
    void begin_drag();
    void build_context_menu();
    void run_context_menu();
    void move_caret_to(int32_t position);
    void step_caret_to(int32_t position);
    void replace_selection(const std::wstring& text);
    void cut();
    void show_change(bool notify);
    int32_t index_under_cursor() const;

    void paint();
    void paint_marks(renderer& canvas);
    void paint_text(renderer& canvas);
    void use_font(renderer& canvas) const;
    extent measure_text(const std::string& text) const;
    std::vector<text_cluster> char_positions(const std::string& text) const;
    int32_t width_up_to(int32_t position) const { return measure_text(text_range(0, position)).width; }

    widget& box_;
    input_options options_;
    text_buffer buffer_;
    composition_state composition_;
    wchar_t high_surrogate_ = 0;  // typed, and waiting for its other half
    int32_t fit_margin_ = 10;     // room kept after the text
    rect visible_rect_;
    int32_t caret_x_ = 0;  // the width of the text before the caret
    bool caret_shown_ = false;
    bool focused_ = false;
    int32_t drag_anchor_ = 0;
    std::vector<text_cluster> clusters_;  // as they were when the drag began
    popup_menu menu_;
};

}  // namespace krsdk::ui
