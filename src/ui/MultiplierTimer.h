#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// A count-down badge of the top bar: "x4" or "x8" and the time the lucky multiplier has left,
// rewritten every frame while the bar shows the badge.
class MultiplierTimer : public Component {
public:
    explicit MultiplierTimer(bool isOcta) : isOcta(isOcta) {}

    const bool isOcta;

protected:
    void start() override;
    void update() override;

private:
    ObjectRef<GameObject> TextMultiplier;
    ObjectRef<GameObject> TextTimer;
};
