#pragma once

#include "platform/scene/Component.h"
#include "scene/FactoryConstants.h"

// The teeth bar on a hammer's inner face: a mesh and a collider rebuilt whenever the hammer
// changes height.
class HammerTeeth : public Component {
public:
    FactoryConstants::Side Side = FactoryConstants::Side::Left;

    // Rebuilds the bar for a hammer of height h: w deep, bevelled over cutout at both ends.
    void recalculateShape(float height, float width, float cutout);
    float width() const;
};
