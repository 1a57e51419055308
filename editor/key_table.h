// The keys that work anywhere in the editor's main window.
#pragma once

#include <cstdint>

enum class EditorCommand : int32_t {
    None,  // what a dismissed menu answers
    Duplicate,
    DeleteSelected,
    SelectPrevious,
    SelectNext,
    Undo,
    Ok,
    Cancel,
    NextField,
    PreviousField,
    Redo,
    // These have a button or a menu item, but no key.
    ClearAll,
    SavePreset,
    Preferences,
    ResetWindowLayout,
};

// While something is being typed, the keys that edit text belong to the text.
enum class KeyMode { Normal, TextEntry };

struct KeyStroke {
    int32_t virtualKey;
    bool ctrl = false;
    bool shift = false;

    bool operator==(const KeyStroke&) const = default;
};

EditorCommand FindKeyCommand(KeyStroke stroke, KeyMode mode);
