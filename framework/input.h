// What the mouse and the keyboard tell a window object.
#pragma once

#include <cstdint>

class KRObject;

// The mouse message's number less WM_MOUSEFIRST.
enum class KRMouseKind : int32_t {
    Move,
    LeftDown,
    LeftUp,
    LeftDoubleClick,
    RightDown,
    RightUp,
    RightDoubleClick,
    MiddleDown,
    MiddleUp,
    MiddleDoubleClick,
    Wheel,
    Enter,  // also an extra button's press
    Leave,  // also an extra button's release
    ExtraDoubleClick,
    HorizontalWheel,
};

// Windows reports the second of two quick presses as a double click.
constexpr bool IsLeftPress(KRMouseKind kind) {
    return kind == KRMouseKind::LeftDown || kind == KRMouseKind::LeftDoubleClick;
}

constexpr bool IsHoverChange(KRMouseKind kind) {
    return kind == KRMouseKind::Enter || kind == KRMouseKind::Leave;
}

using KRMouseHandler = void (*)(KRObject* target, KRMouseKind kind);

// Mouse messages come with the number of their KRMouseKind, so the keys share theirs with rare ones.
enum class KRInputKind : int32_t { Wheel = 10, Leave = 12, KeyDown = 13, Char = 14, KeyUp = 15 };

struct KRInputEvent {
    KRObject* sender;  // whose window got the message
    KRInputKind kind;
    int32_t value;     // the virtual key, the character, or 840 for each notch of the wheel
    bool pass = true;  // a hook clears this to swallow the message
};
