/*
 * Releases large balls from a generator on a timer and answers whether a point lies in its mouth.
 * Each frame update() compares the scene time with nextTime; a due attempt first books the next
 * one, then checks the conditions, then takes a ball from the factory and places it above the
 * box's collider. The rate comes from the model and is only reread when setProductionRate() or
 * speedup() is called.
 */
#include "scene/PipeSpawner.h"

#include "model/Brain.h"
#include "platform/physics/AreaEffector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/Ball.h"
#include "scene/FactoryFloor.h"
#include "scene/FactoryStats.h"
#include "scene/SceneGeometry.h"

namespace {

constexpr float W = FactoryConstants::gameWidth;

bool unlocked(int generatorId) { return Brain::sourceArray()[static_cast<std::size_t>(generatorId)]->isUnlocked(); }

} // namespace

// A locked generator gets rate 0, which makes update() skip it until the rate is set again.
void PipeSpawner::setProductionRate() { spawnRate = unlocked(generatorID) ? Brain::world().getPeriod() : 0.0; }

void PipeSpawner::speedup() {
    if (unlocked(generatorID)) {
        setProductionRate();
    }
}

const PipeSpawner::Mouth& PipeSpawner::mouth() const {
    const Vector3 at = transform().position();
    const Vector3 scale = transform().localScale();
    // The cache is keyed on position and local scale alone. The returned reference points into it,
    // so a later measurement changes what the caller sees.
    if (measured && measured->position == at && measured->scale == scale) {
        return *measured;
    }
    const Vector2 size = SceneGeometry::renderedSize(gameObject());
    const bool left = Side == FactoryConstants::Side::Left;
    // The area reaches half a width past the box on the open side: a left box 2 wide centred at x
    // 1 covers 0 to 2, and its area covers 0 to 3.
    measured = Mouth{at,
                     scale,
                     left ? at.x - size.x / 2.0f : at.x - size.x,
                     left ? at.x + size.x : at.x + size.x / 2.0f,
                     at.y - size.y / 2.0f,
                     at.y + size.y / 2.0f};
    return *measured;
}

void PipeSpawner::update() {
    if (spawnRate <= 0.0) {
        spawnRate = 0.0;
        return;
    }
    // The time is rounded to float precision, and nextTime is built from that same rounded value.
    const double now = static_cast<double>(static_cast<float>(scene().time().time()));
    if (now > nextTime) {
        spawnAttempt(now);
    }
}

bool PipeSpawner::spawnSuppressed() const {
    // The factory test must stay first, since the later terms use the pointer. A count equal to
    // the maximum still lets a ball through.
    return !factory || factory->productionIsStopped() || isBlocked || !unlocked(generatorID) ||
           factory->largeBallCount() > FactoryConstants::maximumAmountOfBallsOnScreen;
}

float PipeSpawner::spawnHeight(float radius) const {
    const float y = transform().position().y;
    const BoxCollider* box = gameObject().getComponent<BoxCollider>();
    if (!box) {
        return y;
    }
    const float scaleY = transform().lossyScale().y;
    // Collider top plus a little over one radius, so the ball starts clear of the box: y 10, no
    // offset, size 2, scale 1 and radius 0.5 give 11.505.
    return y + box->offset().y * scaleY + box->size().y * 0.5f * scaleY + radius * 1.01f;
}

void PipeSpawner::spawnAttempt(double now) {
    // Set before the checks, so a suppressed attempt waits a whole period, and counted from now,
    // so a long frame causes no burst of balls.
    nextTime = now + spawnRate;
    if (spawnSuppressed()) {
        return;
    }
    Ball* ball = factory->newBall(Ball::BallType::Large);
    if (!ball) {
        return;
    }
    ball->generatorID = generatorID;
    ball->transform().setRotation(transform().rotation());
    const float radius = factory->radius(Ball::BallType::Large);
    const float x = Side == FactoryConstants::Side::Left ? radius * 1.01f : W - radius * 1.01f;
    ball->transform().setPosition({x, spawnHeight(radius), transform().position().z});
    ball->_rigidbody->setVelocity({0.0f, 0.0f});
    if (AreaEffector* effector = gameObject().getComponent<AreaEffector>()) {
        // Force angle 0 pushes right and 180 pushes left, away from the generator's own wall.
        effector->setForceAngle(Side == FactoryConstants::Side::Right ? 180.0f : 0.0f);
        effector->setForceMagnitude(xSpawn);
    }
    ++factory->stats().spawned;
}
