#include "scene/PipeSpawner.h"

#include "model/Brain.h"
#include "platform/physics/AreaEffector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/Ball.h"
#include "scene/SceneGeometry.h"

namespace {

bool unlocked(int generatorId) { return Brain::sourceArray()[static_cast<std::size_t>(generatorId)]->isUnlocked(); }

} // namespace

void PipeSpawner::setProductionRate() { spawnRate = unlocked(generatorID) ? Brain::world().getPeriod() : 0.0; }

void PipeSpawner::speedup() {
    if (unlocked(generatorID)) {
        setProductionRate();
    }
}

bool PipeSpawner::doesContainPoint(Vector3 point) const {
    const Vector2 size = SceneGeometry::renderedSize(gameObject());
    const Vector3 at = transform().position();
    if (point.y < at.y - size.y / 2.0f || point.y > at.y + size.y / 2.0f) {
        return false;
    }
    if (Side == GameScene::Side::Left) {
        return point.x >= at.x - size.x / 2.0f && point.x <= at.x + size.x;
    }
    return point.x >= at.x - size.x && point.x <= at.x + size.x / 2.0f;
}

void PipeSpawner::update() {
    if (spawnRate <= 0.0) {
        spawnRate = 0.0;
        return;
    }
    const double now = static_cast<double>(static_cast<float>(scene().time().time()));
    if (now > nextTime) {
        spawnAttempt(now);
    }
}

bool PipeSpawner::spawnSuppressed() const {
    const GameScene* game = GameScene::self();
    return !game || game->flow().productionIsStopped || isBlocked || !unlocked(generatorID) ||
           game->flow().largeBallCount > GameScene::maximumAmountOfBallsOnScreen;
}

float PipeSpawner::spawnHeight(float radius) const {
    const float y = transform().position().y;
    const BoxCollider* box = gameObject().getComponent<BoxCollider>();
    if (!box) {
        return y;
    }
    const float scaleY = transform().lossyScale().y;
    return y + box->offset().y * scaleY + box->size().y * 0.5f * scaleY + radius * 1.01f;
}

void PipeSpawner::spawnAttempt(double now) {
    nextTime = now + spawnRate;
    if (spawnSuppressed()) {
        return;
    }
    Ball* ball = GameScene::newBall();
    if (!ball) {
        return;
    }
    ball->setType(Ball::BallType::Large);
    ball->generatorID = generatorID;
    ball->transform().setRotation(transform().rotation());
    const float radius = Ball::largeBallRadiusToScreenWidthRatio * GameScene::gameWidth;
    const float x = Side == GameScene::Side::Left ? radius * 1.01f : GameScene::gameWidth - radius * 1.01f;
    ball->transform().setPosition({x, spawnHeight(radius), transform().position().z});
    ball->_rigidbody->setVelocity({0.0f, 0.0f});
    if (AreaEffector* effector = gameObject().getComponent<AreaEffector>()) {
        effector->setForceAngle(Side == GameScene::Side::Right ? 180.0f : 0.0f);
        effector->setForceMagnitude(xSpawn);
    }
    ++GameScene::self()->stats().spawned;
}
