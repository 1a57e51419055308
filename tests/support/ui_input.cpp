// The driver's pointer, keyboard and menus.
#include <algorithm>

#include "framework/system/text.h"
#include "tests/support/ui_driver.h"

namespace ui {
namespace {

struct ButtonEvents {
    DWORD down;
    DWORD up;
};

// In the order of Button.
constexpr ButtonEvents kButtonEvents[] = {
    {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
    {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
    {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP},
};

constexpr std::pair<Modifiers, int> kModifierKeys[] = {
    {kCtrl, VK_CONTROL}, {kShift, VK_SHIFT}, {kAlt, VK_MENU}};

// Buttons carry a time of their own, so that what counts as a double click does not depend on how busy
// the machine is.
DWORD gButtonTime = GetTickCount();

void Send(INPUT input) {
    SendInput(1, &input, sizeof input);
    Settle();
}

void SendMouse(DWORD event, int wheel = 0) {
    Send({.type = INPUT_MOUSE,
          .mi = {.mouseData = static_cast<DWORD>(wheel), .dwFlags = event, .time = gButtonTime}});
}

void SendKey(int key, DWORD flags) {
    const bool navigation = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    Send({.type = INPUT_KEYBOARD,
          .ki = {.wVk = static_cast<WORD>(key),
                 .wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                 .dwFlags = navigation ? flags | KEYEVENTF_EXTENDEDKEY : flags}});
}

void SendModifiers(unsigned modifiers, DWORD flags) {
    for (const auto& [modifier, key] : kModifierKeys) {
        if (modifiers & modifier) SendKey(key, flags);
    }
}

void TypeCharacter(wchar_t character) {
    const SHORT keys = VkKeyScanW(character);
    const bool shifted = HIBYTE(keys) == 1;
    if (character < 0x80 && (HIBYTE(keys) == 0 || shifted))
        return Key(LOBYTE(keys), shifted ? kShift : kPlain);
    for (const DWORD flags : {KEYEVENTF_UNICODE, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP})
        Send({.type = INPUT_KEYBOARD, .ki = {.wScan = character, .dwFlags = flags}});
}

HMENU WaitForMenu() {
    HMENU menu = nullptr;
    WaitFor("a popup menu", [&] {
        const std::vector<HWND> windows = Descendants(nullptr, "#32768");
        if (!windows.empty())
            menu = reinterpret_cast<HMENU>(SendMessageW(windows.front(), MN_GETHMENU, 0, 0));
        return menu != nullptr;
    });
    Settle();
    return menu;
}

std::string ItemText(HMENU menu, int position) {
    wchar_t text[256] = L"";
    GetMenuStringW(menu, position, text, std::size(text), MF_BYPOSITION);
    return WideToUtf8(text);
}

}  // namespace

Spot::Spot(HWND window) : Spot(window, ClientSize(window).cx / 2, ClientSize(window).cy / 2) {}

Spot::Spot(HWND window, int x, int y) : onScreen{x, y} {
    if (window && !ClientToScreen(window, &onScreen)) Abort("the window is gone");
}

void MoveTo(Spot spot) {
    SetCursorPos(spot.onScreen.x, spot.onScreen.y);
    Settle();
}

void Press(Button button) {
    gButtonTime += 2 * GetDoubleClickTime();
    SendMouse(kButtonEvents[static_cast<int>(button)].down);
}

void Release(Button button) {
    SendMouse(kButtonEvents[static_cast<int>(button)].up);
}

void Click(Spot spot, Button button) {
    MoveTo(spot);
    Press(button);
    Release(button);
}

void DoubleClick(Spot spot) {
    Click(spot);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Release();
}

void Drag(Spot from, Spot to, int steps) {
    const int dx = to.onScreen.x - from.onScreen.x;
    const int dy = to.onScreen.y - from.onScreen.y;
    MoveTo(from);
    Press();
    for (int step = 1; step <= steps; ++step) MoveTo(from.Offset(dx * step / steps, dy * step / steps));
    Release();
}

void Wheel(Spot spot, int notches) {
    MoveTo(spot);
    SendMouse(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA);
}

void Holding(unsigned modifiers, const Action& action) {
    SendModifiers(modifiers, 0);
    action();
    SendModifiers(modifiers, KEYEVENTF_KEYUP);
}

void Key(int key, unsigned modifiers) {
    Holding(modifiers, [&] {
        SendKey(key, 0);
        SendKey(key, KEYEVENTF_KEYUP);
    });
}

void Type(std::string_view text) {
    std::ranges::for_each(Utf8ToWide(text), TypeCharacter);
}

std::vector<std::string> MenuItems() {
    const HMENU menu = WaitForMenu();
    std::vector<std::string> items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        const std::string text = (state & MF_CHECKED ? "*" : "") + ItemText(menu, position);
        items.push_back(state & MF_SEPARATOR ? "-" : state & MF_GRAYED ? "(" + text + ")" : text);
    }
    return items;
}

void ChooseMenuItem(std::string_view text) {
    const HMENU menu = WaitForMenu();
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        RECT item;
        if (ItemText(menu, position) == text && GetMenuItemRect(nullptr, menu, position, &item))
            return Click({nullptr, (item.left + item.right) / 2, (item.top + item.bottom) / 2});
    }
    Abort("the menu has no item " + std::string(text));
}

void DismissMenu() {
    WaitForMenu();
    Key(VK_ESCAPE);
}

}  // namespace ui
