#pragma once

#include "platform/scene/Component.h"

// A control that the pointer operates: a press that starts and ends on its object (or a
// child) clicks it. A control that is not interactable ignores clicks. While the pointer holds
// an interactable control down, the graphics on its object are drawn darker by heldShade.
class Selectable : public Component {
public:
    static constexpr float heldShade = 0.78f;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // Pressed by the pointer, which has neither let go nor started a drag since.
    bool isHeld() const { return held && interactable_; }

    // The pointer pressed and released on the control; acts when live and interactable.
    void click();

protected:
    virtual void onClick() = 0;

private:
    friend class UiSystem;

    bool interactable_ = true;
    bool held = false;
};
