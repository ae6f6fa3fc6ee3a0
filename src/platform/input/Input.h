#pragma once

#include "platform/input/PointerEvent.h"
#include "platform/input/PointerState.h"

#include <vector>

// Pointer input of the scene and the back action, refreshed once at the start of every frame.
class Input {
public:
    const PointerState& pointer() const { return pointer_; }
    // The back action (Escape) came in this frame.
    bool backPressedThisFrame() const { return backPressed; }
    // Applies the events of a new frame; a press and a release in the same frame are both seen.
    void beginFrame(const std::vector<PointerEvent>& events);
    // Marks this frame's press as the user interface's: taps do not reach the world.
    void takePress() { pointer_.pressTakenByUi = pointer_.pressedThisFrame; }

private:
    PointerState pointer_;
    bool backPressed = false;
};
