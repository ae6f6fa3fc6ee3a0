#pragma once

#include "platform/scene/Component.h"

// What declining costs: "ButtonFix" goes back to the selection, "ButtonUnderstand" leaves
// with the choices as stored.
class OverlayGDPRValue : public Component {
public:
    void FixPressed();
    void UnderstandPressed();

protected:
    void awake() override;
};
