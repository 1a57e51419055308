#include "framework/cursor.h"

#include <windows.h>

namespace {

const wchar_t* SystemCursor(KRCursor kind) {
    switch (kind) {
    case KRCursor::Wait: return IDC_WAIT;
    case KRCursor::ResizeLeftRight: return IDC_SIZEWE;
    case KRCursor::ResizeUpDown: return IDC_SIZENS;
    case KRCursor::Move: return IDC_SIZEALL;
    case KRCursor::IBeam: return IDC_IBEAM;
    case KRCursor::Hand: return IDC_HAND;
    default: return IDC_ARROW;
    }
}

}  // namespace

void SetCursorKind(KRCursor kind) {
    SetCursor(LoadCursorW(nullptr, SystemCursor(kind)));
}
