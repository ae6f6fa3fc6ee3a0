#pragma once

#include "platform/math/Vector2.h"

// A change of the primary pointer (mouse button or first touch), in pixels from the
// bottom-left corner of the screen; or the device's back action (the Escape key), which has
// no position.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Back };
    Kind kind = Kind::Move;
    Vector2 position;
};
