#include "uikit/text_buffer.h"

#include <windows.h>

namespace krsdk::ui {

namespace {

bool splits_pair(std::wstring_view text, size_t position) {
    return position > 0 && position < text.size() && IS_SURROGATE_PAIR(text[position - 1], text[position]);
}

}  // namespace

void text_buffer::reset(std::wstring text) {
    history_ = {std::move(text)};
    restore(0);
}

void text_buffer::select(int32_t anchor, int32_t caret) {
    anchor_ = boundary_at(anchor);
    caret_ = boundary_at(caret);
}

int32_t text_buffer::boundary_at(int32_t position) const {
    position = std::clamp(position, 0, length());
    return splits_pair(text_, position) ? position - 1 : position;
}

int32_t text_buffer::after(int32_t position) const {
    return std::min(position + (splits_pair(text_, position + 1) ? 2 : 1), length());
}

std::optional<std::wstring> text_buffer::admit(std::wstring text) const {
    std::erase_if(text, [](wchar_t unit) { return unit == L'\r' || unit == L'\n'; });
    const wchar_t* digits = mode == input_mode::decimal ? L"0123456789" : L"0123456789abcdefABCDEF";
    if (mode != input_mode::any_text && text.find_first_not_of(digits) != std::wstring::npos)
        return std::nullopt;
    return text;
}

int32_t text_buffer::replace(int32_t start, int32_t end, std::wstring_view text) {
    start = boundary_at(start);
    end = std::max(boundary_at(end), start);
    if (maximum_length) {
        const size_t room = std::max(*maximum_length - (length() - (end - start)), 0);
        text = text.substr(0, splits_pair(text, room) ? room - 1 : room);
    }
    const auto inserted = static_cast<int32_t>(text.size());
    text_.replace(start, end - start, text);
    move_caret(start + inserted, /*extend=*/false);

    history_.resize(present_ + 1);
    history_.push_back(text_);
    if (history_.size() > undo_capacity) history_.pop_front();
    present_ = history_.size() - 1;
    return inserted;
}

bool text_buffer::undo() {
    if (present_ == 0) return false;
    restore(present_ - 1);
    return true;
}

bool text_buffer::redo() {
    if (present_ + 1 == history_.size()) return false;
    restore(present_ + 1);
    return true;
}

void text_buffer::restore(size_t state) {
    present_ = state;
    text_ = history_[state];
    move_caret(length(), /*extend=*/false);
}

}  // namespace krsdk::ui
