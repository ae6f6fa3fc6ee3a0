#pragma once

#include "platform/scene/Component.h"

// The warning behind the top bar's padlock: "ButtonClose" leaves, "ButtonFix" opens the
// selection as an entry of its own.
class OverlayGDPRWarning : public Component {
public:
    void ClosePressed();
    void FixPressed();

protected:
    void awake() override;
};
