/*
 * Drives a tooth round its grinder's path and breaks the medium balls it meets. A physics step
 * advances a fraction of the path, turns it into an index into the path's points and angles, and
 * moves the tooth there; contacts read the same fraction to decide whether the tooth grinds. The
 * collision switch and the tooth height live in the current scene state, so the teeth share them.
 * Without a grinder and a factory set from outside, the tooth stays where it is.
 */
#include "scene/Tooth.h"

#include "model/Brain.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"
#include "scene/Ball.h"
#include "scene/FactoryConstants.h"
#include "scene/FactoryFloor.h"
#include "scene/FactoryStats.h"
#include "scene/Grinder.h"
#include "scene/SceneState.h"

bool Tooth::collisionEnabled() {
    return SceneState::current().toothCollisionEnabled;
}

float Tooth::currentToothHeight() {
    return SceneState::current().currentToothHeight;
}

namespace {

// Farther than a body may travel in one physics step (back from the end of the path to its start,
// or out of the parking place), a tooth jumps instead of sliding.
constexpr float maxSlide = 2.0f;
const Vector3 parking{-10000.0f, -10000.0f, 0.0f};

} // namespace

void Tooth::awake() {
    body = gameObject().getComponent<Rigidbody>();
}

void Tooth::start() {
    SceneState::current().toothCollisionEnabled = true;
    resize();
    transform().setPosition(parking);
}

void Tooth::resize() {
    constexpr float W = FactoryConstants::gameWidth;
    const float w = Brain::grinder().getTeethSizeMultiple() * W * Grinder::maxTeetSizeRelativeToViewWidth;
    // Scales from the size measured at initialScale: a size of 2 at scale 1 needs scale 2 to
    // become 4 wide. Until both sizes are known the scale stays as it is, which also avoids
    // dividing by zero.
    if (initialSize.x > 0.0f && initialSize.y > 0.0f) {
        transform().setLocalScale({w * initialScale.x / initialSize.x,
                                   Grinder::toothWidthToHeightRatio * w * initialScale.y / initialSize.y,
                                   0.0f});
    }
    // Has to be written before the paths are calculated below, since they take the tooth height
    // from here.
    SceneState::current().currentToothHeight = transform().localScale().y;
    if (!factory) {
        return;
    }
    const std::array<Grinder*, 2> grinders = factory->grinders();
    if (grinders[0]) {
        grinders[0]->calculatePath();
        if (grinders[1]) {
            grinders[1]->calculatePath();
        }
    }
}

void Tooth::setActive(bool isActive) {
    active = isActive;
    if (auto* renderer = gameObject().getComponent<Renderer>()) {
        renderer->setEnabled(isActive);
    }
    gameObject().SetActive(isActive);
}

void Tooth::fixedUpdate() {
    if (active) {
        moveAlongPath();
    }
}

void Tooth::moveAlongPath() {
    if (!grinder || grinder->pathPoints.empty() || !factory) {
        return;
    }
    const float speed = Brain::grinder().getSpeedMultiple() * factory->speedOfWorld();
    // Equals deltaTime * speed / actionDuration, so at speed 2 the tooth covers the path in half
    // of actionDuration.
    currentIndex += static_cast<float>(scene().time().deltaTime()) / (Grinder::actionDuration / speed);
    // Subtracting 1 instead of resetting to 0 keeps the overshoot: 1.02 goes on from 0.02, so the
    // spacing between teeth holds.
    if (currentIndex > 1.0f) {
        currentIndex -= 1.0f;
    }
    const std::size_t last = grinder->pathPoints.size() - 1;
    const auto k = static_cast<std::size_t>(static_cast<float>(last) * currentIndex);
    // The fraction can still exceed 1 after a very long step, so the index is held at the last
    // point.
    const std::size_t index = k > last ? last : k;
    moveTo(grinder->pathPoints[index], 360.0f - grinder->pathAngles[index] - 90.0f);
}

void Tooth::moveTo(Vector2 point, float rotation) {
    Transform& t = transform();
    // A kinematic body is moved through physics for short distances; a longer way, such as from
    // the parking place, is a jump that sweeps through nothing in between.
    if (body && body->bodyType() == Rigidbody::BodyType::Kinematic &&
        (point - t.position().xy()).length() <= maxSlide) {
        body->movePosition(point);
        body->moveRotation(rotation);
    } else {
        t.setPlacement(point, rotation);
    }
}

void Tooth::onContactStay(const Contact& contact) {
    if (!collisionEnabled() || currentIndex < grindingFraction || !factory) {
        return;
    }
    Ball* ball = contact.other().getComponent<Ball>();
    // Contacts repeat while the two touch, so a ball already marked Broken is passed over and not
    // counted again.
    if (!ball || ball->Type != Ball::BallType::Medium || ball->Broken) {
        return;
    }
    ball->breakUp(Ball::BallType::Small);
    ball->gameObject().destroy();
    ++factory->stats().groundByTeeth;
    factory->happened(GameEvent::BallGround, contact.other().transform().position());
}
