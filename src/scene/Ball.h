#pragma once

#include "model/BallType.h"
#include "platform/Rgba.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

#include <numbers>

class FactoryFloor;
class Rigidbody;
class SpriteRenderer;

// One ball of the factory: its size class, the generator and level it carries, and the
// breaking into three smaller balls.
class Ball : public Component {
public:
    using BallType = ::BallType;

    static constexpr float largeBallRadiusToScreenWidthRatio = 0.09f;
    static constexpr float mediumBallRadiusToScreenWidthRatio = largeBallRadiusToScreenWidthRatio / 2.1f;
    static constexpr float smallBallRadiusToScreenWidthRatio = mediumBallRadiusToScreenWidthRatio / 2.3f;
    static constexpr int luckyBallHealthInitial = 10;
    // A third of a turn, the spread of the three children.
    static constexpr float childSpread = 2.0f * std::numbers::pi_v<float> / 3.0f;

    BallType Type = BallType::Large;
    // The radius as a fraction of the factory width; set by setScale.
    float Radius = 0.0f;
    // The generator level the ball carries; -1 marks the lucky ball.
    int Level = 0;
    bool Broken = false;
    bool Destroyed = false;
    Rgba BallColour;
    int generatorID = 0;
    int luckyBallHealth = -1;
    Rigidbody* _rigidbody = nullptr;
    // The factory the ball rolls through; set by the factory that makes it.
    FactoryFloor* factory = nullptr;

    static float radiusRatio(BallType type);

    // Sets the size class and moves the ball to its physics layer.
    void setType(BallType type);
    void setGraphics();
    void setScale();
    void setColour(bool luckyBallActive);
    void tint(Rgba colour);
    // Breaks the ball into three of the given smaller size (Medium or Small), once; the
    // caller destroys it.
    void breakUp(BallType newSize);
    bool isLucky() const { return Level == -1; }
    bool isLarge() const { return Type == BallType::Large; }
    Vector3 position() const;
    float speed() const;
    SpriteRenderer* renderer() const { return renderer_; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onTap() override;

private:
    SpriteRenderer* renderer_ = nullptr;
    // The ball template's physics layer, which large balls keep.
    int templateLayer_ = 0;
};
