#include "scene/FactoryConstants.h"

#include "scene/Ball.h"
#include "scene/SceneState.h"

#include <cmath>
#include <numbers>

namespace {

// The large balls that fill eight tenths of the factory above its lowest one and a half widths.
int maximumBalls() {
    const float ratio = Ball::largeBallRadiusToScreenWidthRatio;
    return static_cast<int>(std::floor((FactoryConstants::heightMultiplier - 1.5f) * 0.8f /
                                       (ratio * ratio * std::numbers::pi_v<float>)));
}

} // namespace

const int FactoryConstants::maximumAmountOfBallsOnScreen = maximumBalls();

float FactoryConstants::worldHeight() {
    return SceneState::current().worldHeight;
}
