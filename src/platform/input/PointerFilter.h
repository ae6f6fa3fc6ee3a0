#pragma once

#include "platform/input/PointerEvent.h"
#include "platform/math/Vector2.h"

#include <vector>

// Sees a frame's pointer events before the scene does and may take some or all of them, as
// a screen laid over the game by the system takes the touches that land on it.
class PointerFilter {
public:
    virtual ~PointerFilter() = default;
    // Removes from events what the filter takes; screen is the screen's size in pixels.
    virtual void filter(std::vector<PointerEvent>& events, Vector2 screen) = 0;
};
