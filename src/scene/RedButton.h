#pragma once

#include "platform/scene/Component.h"

// The red button at the top of the factory: a tap moves on to the next ball theme.
class RedButton : public Component {
protected:
    void onTap() override;
};
