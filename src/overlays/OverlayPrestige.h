#pragma once

#include "platform/scene/Component.h"

// The confirmation of a prestige: confirming commits it, clears the factory of balls and
// scrolls back to the start; cancelling only closes. A prestige the model refuses changes
// nothing.
class OverlayPrestige : public Component {
public:
    void confirmPressed();
    void cancelPressed();

protected:
    void awake() override;
};
