#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The notice naming the boost just applied, with the title and text the boost purchase
// prepared; one button dismisses it. The bank's animated top-up waits while it shows.
class OverlayBoostsCollect : public Component {
public:
    void buttonPressed();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    ObjectRef<GameObject> TextTitle;
    ObjectRef<GameObject> TextInfo;
    // The boost's picture: a clock for a time warp, lightning for a multiple.
    ObjectRef<GameObject> ImageBoost;
    bool initialised = false;
};
