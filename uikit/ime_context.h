// Turns an input method's messages into `ime_composition` events for a window's focus widget.
#pragma once

#include <windows.h>

#include <imm.h>

#include <optional>
#include <string>
#include <vector>

#include "uikit/geometry.h"

namespace krsdk::ui {

class window;

// What the input method holds at one moment.
struct ime_snapshot {
    std::wstring composition;
    std::wstring result;
    std::vector<uint8_t> attributes;  // ATTR_..., one for each unit of the composition
    int32_t cursor = 0;
};

// Nothing while the window has no input context.
std::optional<ime_snapshot> read_ime(HWND handle);

class ime_context {
public:
    explicit ime_context(window& served) : window_(served) {}

    // The candidate list opens beside the caret's rectangle, which is in the window's logical units.
    void enable_ime(const rect& caret);
    void disable_ime();
    // Has the input method hand over an open composition as it stands.
    void complete_composition();

    void on_input_language(HKL layout);
    void on_start_composition();
    // The flags are the message's GCS_... bits.
    void on_composition(LPARAM flags, const std::optional<ime_snapshot>& ime);
    void on_end_composition(LPARAM flags, const std::optional<ime_snapshot>& ime);
    // A key that the input method took during a composition.
    void record_key(UINT virtual_key);

    bool is_composing() const { return composing_; }
    bool is_ime_present() const { return ime_present_; }
    WORD primary_language() const { return PRIMARYLANGID(language_); }
    // The composition or the result, whichever the last event announced, and the cursor within it.
    const std::wstring& text() const { return text_; }
    int32_t cursor() const { return cursor_; }

private:
    void place_candidate_window();
    // `which` is GCS_COMPSTR or GCS_RESULTSTR.
    bool read_string(LPARAM flags, LPARAM which, const std::optional<ime_snapshot>& ime);
    int32_t cursor_in_composition(const ime_snapshot& ime) const;
    bool key_starts_new_clause() const;
    int32_t length() const { return static_cast<int32_t>(text_.size()); }

    window& window_;
    std::wstring text_;
    bool composing_ = false;
    bool target_converted_ = false;
    LANGID language_ = 0;
    bool ime_present_ = false;
    rect caret_;
    UINT last_key_ = 0;
    uint8_t last_character_ = 0;  // 0 for a key that types none
    int32_t cursor_ = 0;
};

}  // namespace krsdk::ui
