#pragma once

#include "model/BallType.h"
#include "model/GameEvent.h"
#include "platform/math/Vector3.h"

#include <array>

class Ball;
struct FactoryStats;
class GameObject;
class Grinder;

// What the factory's machines ask of the scene that holds them: the tap speed-up, the flow
// control's decisions, the run's counts and new balls. The scene hands itself to each
// machine it builds.
class FactoryFloor {
public:
    // 1 to 2: multiplies the hammers' and the teeth's speed.
    virtual float speedOfWorld() const = 0;
    // The flow control holds the generators, or the hammers, while the space below them is full.
    virtual bool productionIsStopped() const = 0;
    virtual bool hammersAreStopped() const = 0;
    // Large balls counted inside the factory by the flow control's last checks.
    virtual int largeBallCount() const = 0;
    virtual FactoryStats& stats() = 0;
    // Something the player would notice happened at a place in the factory.
    virtual void happened(GameEvent event, Vector3 at) = 0;

    // A new ball of the given size from the ball template, or null without one.
    virtual Ball* newBall(BallType type) = 0;
    // Ball radius in world units, by size.
    virtual float radius(BallType type) const = 0;
    // The physics layer of medium or small balls; large ones keep the ball template's.
    virtual int ballLayer(BallType type) const = 0;
    // Whether point lies in the mouth of any generator, tested in generator order.
    virtual bool isInAnyGeneratorMouth(Vector3 point) const = 0;

    // The grinders by side; empty slots before they are built.
    virtual std::array<Grinder*, 2> grinders() const = 0;
    // The two lower overflow signs (off, on), placed by the left hammer under itself.
    virtual std::array<GameObject*, 2> lowerOverflowSigns() const = 0;

protected:
    ~FactoryFloor() = default;
};
