#pragma once

#include "platform/scene/Component.h"

// The Achievements overlay's root: its close button closes the overlay and gives up the wait
// for a doubled gathering's advert.
class OverlayAchievements : public Component {
public:
    void closePressed();

protected:
    void awake() override;
};
