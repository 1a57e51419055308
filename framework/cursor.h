// The mouse cursor. Framework windows have none of their own: each shows the arrow when the pointer
// enters it, and whatever its object sets after that.
#pragma once

#include <cstdint>

enum class KRCursor : int32_t { Arrow, Wait, ResizeLeftRight, ResizeUpDown, Move, IBeam, Hand };

void SetCursorKind(KRCursor kind);
