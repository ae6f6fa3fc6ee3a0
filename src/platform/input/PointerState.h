#pragma once

#include "platform/math/Vector2.h"

// The primary pointer as the current frame sees it.
struct PointerState {
    // Last known position, in pixels from the bottom-left corner.
    Vector2 position;
    bool isDown = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};
