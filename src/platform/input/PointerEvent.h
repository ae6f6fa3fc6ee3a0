#pragma once

#include "platform/math/Vector2.h"

// A change of the primary pointer (mouse button or first touch), in pixels from the
// bottom-left corner of the screen.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vector2 position;
};
