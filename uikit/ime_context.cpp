#include "uikit/ime_context.h"

#include <algorithm>
#include <utility>

#include "uikit/window.h"

namespace krsdk::ui {

namespace {

// Calls `use` with the window's input context, if it has one.
template <typename Use>
void with_context(HWND handle, Use use) {
    const HIMC context = ImmGetContext(handle);
    if (!context) return;
    const ScopeExit release([&] { ImmReleaseContext(handle, context); });
    use(context);
}

template <typename Sequence>
Sequence read_part(HIMC context, DWORD which) {
    constexpr size_t unit = sizeof(typename Sequence::value_type);
    Sequence part(std::max(ImmGetCompositionStringW(context, which, nullptr, 0), 0L) / unit, 0);
    ImmGetCompositionStringW(context, which, part.data(), part.size() * unit);
    return part;
}

}  // namespace

std::optional<ime_snapshot> read_ime(HWND handle) {
    std::optional<ime_snapshot> ime;
    with_context(handle, [&](HIMC context) {
        ime = {read_part<std::wstring>(context, GCS_COMPSTR), read_part<std::wstring>(context, GCS_RESULTSTR),
               read_part<std::vector<uint8_t>>(context, GCS_COMPATTR),
               ImmGetCompositionStringW(context, GCS_CURSORPOS, nullptr, 0)};
    });
    return ime;
}

void ime_context::enable_ime(const rect& caret) {
    caret_ = caret;
    if (composing_)
        complete_composition();
    else
        ImmAssociateContextEx(window_.native().handle(), nullptr, IACE_DEFAULT);
    on_input_language(GetKeyboardLayout(0));
    place_candidate_window();
}

void ime_context::disable_ime() {
    const HWND handle = window_.native().handle();
    complete_composition();
    ImmAssociateContextEx(handle, nullptr, 0);
}

void ime_context::complete_composition() {
    if (!composing_) return;
    with_context(window_.native().handle(),
                 [](HIMC context) { ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0); });
}

void ime_context::on_input_language(HKL layout) {
    language_ = LOWORD(layout);
    ime_present_ = ImmIsIME(layout);
    complete_composition();
}

void ime_context::place_candidate_window() {
    const RECT caret = to_edges(window_.native().dpi().to_pixels(caret_));
    CANDIDATEFORM form{.dwStyle = CFS_EXCLUDE, .ptCurrentPos = {caret.left, caret.top}, .rcArea = caret};
    with_context(window_.native().handle(), [&](HIMC context) { ImmSetCandidateWindow(context, &form); });
}

void ime_context::on_start_composition() {
    if (composing_) return;
    CreateCaret(window_.native().handle(), nullptr, 1, 1);  // some input methods look for the system's
    place_candidate_window();
    composing_ = true;
    window_.route_event(event_id::ime_composition, composition_step::started);
}

void ime_context::on_composition(LPARAM flags, const std::optional<ime_snapshot>& ime) {
    const watched alive(&window_);
    const auto announce = [&](composition_step step) {
        window_.route_event(event_id::ime_composition, step);
        return static_cast<bool>(alive);
    };
    // Typing on after a conversion commits it, and so does each finished Korean syllable, yet the input
    // method goes on with what it takes for the same composition.
    if (key_starts_new_clause() &&
        !(announce(composition_step::result) && announce(composition_step::started)))
        return;
    target_converted_ = false;
    const bool syllable_done =
        primary_language() == LANG_KOREAN && (flags & GCS_RESULTSTR) && last_character_;
    if (syllable_done && !announce(composition_step::started)) return;
    if (read_string(flags, GCS_COMPSTR, ime)) announce(composition_step::changed);
}

void ime_context::on_end_composition(LPARAM flags, const std::optional<ime_snapshot>& ime) {
    if (!std::exchange(composing_, false)) return;
    DestroyCaret();
    if (read_string(flags, GCS_RESULTSTR, ime))
        window_.route_event(event_id::ime_composition, composition_step::result);
}

void ime_context::record_key(UINT virtual_key) {
    last_key_ = virtual_key;
    last_character_ = LOBYTE(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_CHAR));
}

bool ime_context::key_starts_new_clause() const {
    const uint8_t typed = last_character_;
    return target_converted_ && cursor_ == length() && typed && typed != '\b' && typed != '\r' &&
           typed != ' ';
}

bool ime_context::read_string(LPARAM flags, LPARAM which, const std::optional<ime_snapshot>& ime) {
    const bool is_result = which == GCS_RESULTSTR;
    if (!ime || !(is_result || flags & which)) return false;
    text_ = is_result ? ime->result : ime->composition;
    target_converted_ = !is_result && (flags & GCS_COMPATTR) &&
                        std::ranges::count(ime->attributes, ATTR_TARGET_CONVERTED) > 0;
    cursor_ = is_result ? length() : cursor_in_composition(*ime);
    return true;
}

int32_t ime_context::cursor_in_composition(const ime_snapshot& ime) const {
    if (primary_language() == LANG_KOREAN) return length();
    if (!target_converted_) return ime.cursor;
    switch (last_key_) {
    case VK_END:
    case VK_HOME: return length();
    case VK_LEFT: return std::max(cursor_ - 1, 0);
    case VK_RIGHT: return std::min(cursor_ + 1, length());
    default: return cursor_;
    }
}

}  // namespace krsdk::ui
