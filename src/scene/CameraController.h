#pragma once

#include "platform/scene/Component.h"

// On the main camera: centres it on the factory's width at start and sizes the view every
// frame so that it shows exactly the factory's width on any screen.
class CameraController : public Component {
protected:
    void start() override;
    void update() override;
};
