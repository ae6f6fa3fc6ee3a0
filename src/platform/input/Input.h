#pragma once

#include "platform/input/PointerEvent.h"
#include "platform/input/PointerState.h"

#include <vector>

// Pointer input of the scene, refreshed once at the start of every frame.
class Input {
public:
    const PointerState& pointer() const { return pointer_; }
    // Applies the events of a new frame; a press and a release in the same frame are both seen.
    void beginFrame(const std::vector<PointerEvent>& events);

private:
    PointerState pointer_;
};
