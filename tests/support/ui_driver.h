// Drives real windows as a user does: through the pointer, the keyboard and the screen. It knows plain
// Win32 only, so it serves the framework, the toolkit and the loaded module alike.
//
// Every action returns once the windows have dealt with it. Whatever ends up in a modal loop (a dialog,
// a menu) needs Run; the rest may also be called straight from the test, which then pumps messages:
//
//     ui::Run([&] { result = dialog.RunModal(); },
//             [&] {
//                 const HWND window = ui::WaitForWindow("Confirm");
//                 ui::Click({window, 40, 50});
//                 ui::WaitUntilClosed(window);
//             });
//
// A wait that times out fails the test and ends its process, leaving build/pictures/failed_TEST.png.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/picture.h"

namespace ui {

using Action = std::function<void()>;

// Runs `program` on this thread and `script` on another, and pumps messages until both are done. The
// script closes whatever keeps the program from returning.
void Run(const Action& program, const Action& script);
// For windows that exist already.
void Run(const Action& script);

// Runs `action` on the windows' thread, between two messages, and returns when it has. This is how a
// script touches the objects behind the windows.
void Do(const Action& action);
// Only starts it: for an action that opens a dialog or a menu.
void Begin(Action action);

template <typename Query>
auto Ask(const Query& query) {
    std::optional<std::decay_t<decltype(query())>> answer;
    Do([&] { answer.emplace(query()); });
    return *std::move(answer);
}

// Until no input and no painting is waiting.
void Settle();
// `condition` runs on the windows' thread. `what` completes "timed out waiting for".
void WaitFor(std::string_view what, const std::function<bool()>& condition);
[[noreturn]] void Abort(std::string_view reason);

// Windows

// A visible top-level window of this process; null if there is none.
HWND FindTitled(std::string_view title);
HWND WaitForWindow(std::string_view title);
void WaitUntilClosed(HWND window);
// The visible descendants, of one class if it is named. Null gives the top-level windows.
std::vector<HWND> Descendants(HWND window, std::string_view className = "");
HWND Focused();
std::string TextOf(HWND window);
SIZE ClientSize(HWND window);
// As the frame's close button does.
void CloseByFrame(HWND window);
// Waits for a dialog or message box with the system's own buttons, and presses one, such as IDOK.
void AnswerDialog(std::string_view title, int button);

// Pointer

// A point of a window's client area, which may lie outside it. A window alone is its middle.
struct Spot {
    Spot(HWND window);
    Spot(HWND window, int x, int y);

    Spot Offset(int dx, int dy) const { return {nullptr, onScreen.x + dx, onScreen.y + dy}; }

    POINT onScreen;
};

enum class Button { Left, Right, Middle };

void MoveTo(Spot spot);
// Never half of a double click, however soon it follows the last.
void Press(Button button = Button::Left);
void Release(Button button = Button::Left);
void Click(Spot spot, Button button = Button::Left);
void DoubleClick(Spot spot);
void Drag(Spot from, Spot to, int steps = 4);
// Positive is away from the user.
void Wheel(Spot spot, int notches);

// Keyboard

enum Modifiers : unsigned { kPlain = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

// A virtual key, as in Key('Z', kCtrl | kShift).
void Key(int key, unsigned modifiers = kPlain);
// Holds the modifiers down during `action`.
void Holding(unsigned modifiers, const Action& action);
void Type(std::string_view text);

// Popup menus. Each of these first waits for one to open.

// Entries as they look: "Copy", "-" for a separator, "(Paste)" when greyed, "*Global" when checked.
std::vector<std::string> MenuItems();
void ChooseMenuItem(std::string_view text);
void DismissMenu();

// The screen and the clipboard

// The client area as the screen shows it, so with whatever covers it. Null is the whole screen.
standin::Picture Screenshot(HWND window);
// These two give 0xFFRRGGBB.
uint32_t PixelAt(Spot spot);
uint32_t ColorAt(const standin::Picture& picture, int x, int y);
// The smallest rectangle within `area` around all that is not `background`; all zero if there is nothing.
RECT InkBounds(const standin::Picture& picture, RECT area, uint32_t background);

std::string ClipboardText();
void SetClipboardText(std::string_view text);

}  // namespace ui
