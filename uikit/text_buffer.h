// One line of text being edited, with its caret, selection and history. Positions are UTF-16 indices, and
// never fall inside a surrogate pair.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace krsdk::ui {

enum class input_mode { any_text, decimal, hexadecimal };

class text_buffer {
public:
    static constexpr size_t undo_capacity = 20;  // states, the present one included

    const std::wstring& text() const { return text_; }
    int32_t length() const { return static_cast<int32_t>(text_.size()); }
    // Starts afresh, with nothing to undo.
    void reset(std::wstring text);

    int32_t caret() const { return caret_; }
    int32_t anchor() const { return anchor_; }
    bool has_selection() const { return anchor_ != caret_; }
    int32_t selection_start() const { return std::min(anchor_, caret_); }
    int32_t selection_end() const { return std::max(anchor_, caret_); }
    void select(int32_t anchor, int32_t caret);
    void move_caret(int32_t position, bool extend) { select(extend ? anchor_ : position, position); }

    // The position one character away, or the same at either end.
    int32_t before(int32_t position) const { return boundary_at(position - 1); }
    int32_t after(int32_t position) const;

    // The text without line breaks; nothing if the mode refuses it.
    std::optional<std::wstring> admit(std::wstring text) const;
    // Puts as much of the text in place of [start, end) as the maximum length allows, and the caret after
    // it, as one step of the history. Returns how many units went in.
    int32_t replace(int32_t start, int32_t end, std::wstring_view text);

    // False when there is no such step.
    bool undo();
    bool redo();

    input_mode mode = input_mode::any_text;
    std::optional<int32_t> maximum_length;  // UTF-16 units

private:
    // The nearest place for a caret at or before the position.
    int32_t boundary_at(int32_t position) const;
    void restore(size_t state);

    std::wstring text_;
    int32_t caret_ = 0;
    int32_t anchor_ = 0;
    std::deque<std::wstring> history_{L""};
    size_t present_ = 0;
};

}  // namespace krsdk::ui
