#pragma once

#include "model/FirstSteps.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The hint of the due first step (FirstSteps), a box with its line and a Skip button that ends
// the hints. It shows only where the screens ask for hints (a window played by hand, or a
// picture of them), never while an overlay is up, and the last step only while a machine is
// full. It follows the game each frame, the hints' progress too while an overlay is up.
class FirstStepsHint : public Component {
public:
    // Whether the hint has shown in this frame.
    bool isShowing() const;
    // The line showing; empty while none shows.
    std::string line() const;

protected:
    void awake() override;
    void update() override;

private:
    static FirstSteps::Observed observe();
    void skipPressed();

    FirstSteps steps;
    ObjectRef<GameObject> box;
};
