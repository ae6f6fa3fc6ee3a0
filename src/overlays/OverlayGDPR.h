#pragma once

#include "platform/scene/Component.h"

// One of the two consent notices shown at start-up: "ButtonAwesome" accepts everything and
// leaves; "ButtonSettings" goes from the first notice to the second, and from the second to
// the selection.
class OverlayGDPR : public Component {
public:
    explicit OverlayGDPR(bool secondNotice) : secondNotice(secondNotice) {}

    void AwesomePressed();
    void SettingsPressed();

protected:
    void awake() override;

private:
    bool secondNotice;
};
