/*
 * Turns a key stroke with its Ctrl and Shift state into an editor command by searching one
 * constant table, and answers None when no row fits the current mode.
 */
#include "editor/key_table.h"

#include <windows.h>

namespace {

struct KeyBinding {
    KeyStroke stroke;
    EditorCommand command;
    // A row that leaves this out is skipped during text entry, so Delete and Ctrl+Z then find no
    // command.
    bool duringTextEntry = false;
};

constexpr KeyBinding kKeyTable[] = {
    {{.virtualKey = VK_UP}, EditorCommand::SelectPrevious},
    {{.virtualKey = VK_DOWN}, EditorCommand::SelectNext},
    {{.virtualKey = VK_DELETE}, EditorCommand::DeleteSelected},
    {{.virtualKey = 'D', .ctrl = true}, EditorCommand::Duplicate},
    {{.virtualKey = 'Z', .ctrl = true}, EditorCommand::Undo},
    {{.virtualKey = 'Z', .ctrl = true, .shift = true}, EditorCommand::Redo},
    {{.virtualKey = VK_RETURN, .ctrl = true}, EditorCommand::Ok, /*duringTextEntry=*/true},
    {{.virtualKey = 'W', .ctrl = true}, EditorCommand::Cancel, /*duringTextEntry=*/true},
    {{.virtualKey = VK_TAB}, EditorCommand::NextField, /*duringTextEntry=*/true},
    {{.virtualKey = VK_TAB, .shift = true}, EditorCommand::PreviousField, /*duringTextEntry=*/true},
};

}  // namespace

EditorCommand FindKeyCommand(KeyStroke stroke, KeyMode mode) {
    for (const KeyBinding& binding : kKeyTable) {
        // Modifiers must match exactly: Ctrl+Shift+Z misses the Undo row, whose shift is false,
        // and goes on to Redo.
        if (binding.stroke == stroke && (mode == KeyMode::Normal || binding.duringTextEntry))
            return binding.command;
    }
    return EditorCommand::None;
}
