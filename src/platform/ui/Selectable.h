#pragma once

#include "platform/scene/Component.h"

// A control that the pointer operates: a press that starts and ends on its object (or a
// child) clicks it. A control that is not interactable ignores clicks.
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // The pointer pressed and released on the control; acts when live and interactable.
    void click();

protected:
    virtual void onClick() = 0;

private:
    bool interactable_ = true;
};
