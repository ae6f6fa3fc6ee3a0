/*
 * Folds a frame's pointer events, in order, into one state: the per-frame flags are cleared first,
 * while the position and whether the pointer is down carry over.
 */
#include "platform/input/Input.h"

void Input::beginFrame(const std::vector<PointerEvent>& events) {
    pointer_.pressedThisFrame = false;
    pointer_.releasedThisFrame = false;
    pointer_.pressTakenByUi = false;
    backPressed = false;
    for (const PointerEvent& event : events) {
        if (event.kind == PointerEvent::Kind::Back) {
            backPressed = true;
            // A back event has no position, so it must not reach the assignment below and move the
            // pointer.
            continue;
        }
        pointer_.position = event.position;
        switch (event.kind) {
        case PointerEvent::Kind::Down:
            pointer_.isDown = true;
            pointer_.pressedThisFrame = true;
            break;
        case PointerEvent::Kind::Up:
            pointer_.isDown = false;
            pointer_.releasedThisFrame = true;
            break;
        case PointerEvent::Kind::Move:
        case PointerEvent::Kind::Back:
            break;
        }
    }
}
