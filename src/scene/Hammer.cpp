/*
 * Slides one hammer of a mirrored pair between an open and a closed position and keeps its teeth
 * on the inner face. Start fits the height first, because the stroke's ends and the resting height
 * are worked out from it, and then records the result as the base for later height changes. Each
 * physics step advances lerpTime and moves hammer and teeth to the same x; the frame update places
 * teeth that the physics does not drive.
 */
#include "scene/Hammer.h"

#include "model/Brain.h"
#include "platform/physics/AreaEffector.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "scene/Ball.h"
#include "scene/FactoryFloor.h"
#include "scene/HammerTeeth.h"
#include "scene/SceneGeometry.h"

#include <numbers>
#include <utility>

namespace {

constexpr float W = FactoryConstants::gameWidth;

float lerp(float from, float to, float t) { return from + (to - from) * t; }

} // namespace

float Hammer::filterGap() { return W * Ball::largeBallRadiusToScreenWidthRatio * filterGapToLargeBallRadiusRatio; }

// Seven blocks and six gaps fill the width exactly. A gap is 1.5 large-ball radii, narrower than
// the ball's diameter of 2, so large balls cannot drop through.
float Hammer::filterBlockSize() { return (W - 6.0f * filterGap()) / 7.0f; }

float Hammer::width() const { return SceneGeometry::renderedSize(gameObject()).x; }

float Hammer::height() const { return SceneGeometry::renderedSize(gameObject()).y; }

void Hammer::start() {
    body = gameObject().getComponent<Rigidbody>();
    setHeightLevel();
    setPosition();
    initialYSize = height();
    initialYPos = transform().position().y;
    if (Side == FactoryConstants::Side::Left) {
        addFilters();
    }
    setEffector();
    initialised = true;
}

void Hammer::setHeightLevel() {
    const float target = W * maxHeightRelativeToScreenWidth * Brain::hammer().getHeightMultiple();
    const float shown = height();
    Transform& t = transform();
    const Vector3 scale = t.localScale();
    if (shown > 0.0f) {
        t.setLocalScale({scale.x, target * scale.y / shown, scale.z});
    }
    const float h = height();
    const Vector3 at = t.position();
    // Raising the centre by half the growth keeps the bottom edge where it was at start, level
    // with the top of the grate, which is not moved again. During start both recorded values are
    // still zero, and setPosition then sets the real height.
    t.setPosition({at.x, initialYPos + (h - initialYSize) * 0.5f, at.z});
    if (teeth) {
        teeth->recalculateShape(h, h * teethXOffsetToHammerHeight, h * teethYOffsetToHammerHeight);
    }
    placeTeeth(t.position().x, false);
}

void Hammer::setPosition() {
    const float w = width();
    const float h = height();
    const float r = Ball::largeBallRadiusToScreenWidthRatio * W;
    // Centre of the left hammer when closed, with its tooth tips 0.8 r short of the middle. The
    // mirrored right hammer leaves the same, so the closed gap is 1.6 r, less than a large ball's
    // diameter. Each hammer opens by 0.325 W from there.
    const float closed = W / 2.0f - (0.8f * r + teethXOffsetToHammerHeight * h) - w / 2.0f;
    const float stroke = W * maxGapLengthToScreenWidthRatio * 0.5f;
    if (Side == FactoryConstants::Side::Left) {
        xposMin = closed - stroke;
        xposMax = closed;
    } else {
        xposMin = W - closed + stroke;
        xposMax = W - closed;
    }
    const float y = h / 2.0f + W * distanceFromBottomRelativeToScreenWidth - FactoryConstants::worldHeight();
    transform().setPosition({xposMin, y, 0.0f});
    placeTeeth(xposMin, false);
    // The signs are shared, so one hammer places them for both.
    if (Side == FactoryConstants::Side::Left && factory) {
        const float signY = y - h / 2.0f - W * maxLevelOffsetFromHammerToViewWidthRatio;
        for (GameObject* sign : factory->lowerOverflowSigns()) {
            if (sign) {
                sign->transform().setPosition({W / 2.0f, signY, sign->transform().position().z});
            }
        }
    }
}

void Hammer::addFilters() {
    const float g = filterBlockSize();
    const float q = filterGap();
    const float y = transform().position().y - (g / 2.0f + height() / 2.0f);
    for (float x = g / 2.0f; x < W; x += q + g) {
        GameObject* block = scene().instantiate(Filter);
        if (!block) {
            return;
        }
        block->transform().setPosition({x, y, block->transform().position().z});
        SceneGeometry::scaleObject(*block, {g, g});
    }
}

void Hammer::setEffector() {
    AreaEffector* effector = gameObject().getComponent<AreaEffector>();
    if (!effector) {
        return;
    }
    // The effector takes degrees: these few degrees off the horizontal (the radian figures of
    // a quarter and three quarters of a turn) push both ways towards the middle of the shaft.
    constexpr float pi = std::numbers::pi_v<float>;
    if (Side == FactoryConstants::Side::Right) {
        // The negative magnitude reverses the direction: about 4.7 degrees at -300 pushes left and
        // slightly down, while the left hammer's 1.6 degrees at 300 pushes right.
        effector->setForceAngle(1.5f * pi);
        effector->setForceMagnitude(-areaEffectorForceMagnitude);
    } else {
        effector->setForceAngle(0.5f * pi);
        effector->setForceMagnitude(areaEffectorForceMagnitude);
    }
}

void Hammer::fixedUpdate() { animate(); }

void Hammer::animate() {
    // While stopped, or without a factory, lerpTime holds and the hammer stays where it is. At
    // world speed 1 and speed multiple 1 a stroke takes about 3 seconds.
    if (factory && !factory->hammersAreStopped()) {
        lerpTime += factory->speedOfWorld() * strokeRate * static_cast<float>(scene().time().deltaTime()) *
                    Brain::hammer().getSpeedMultiple();
    }
    if (lerpTime > 1.0f) {
        lerpTime = 0.0f;
        // xposMin is the current stroke's start and xposMax its end, so on the right min < max
        // means the hammer was moving outwards. The flag is therefore raised as it reaches the
        // open position, and must be tested before the swap.
        if (Side == FactoryConstants::Side::Right && xposMin < xposMax) {
            shouldTestLuckyBallCollision = true;
        }
        // With lerpTime back at zero, the swapped start is the end just reached, so the hammer
        // turns round without a jump.
        std::swap(xposMin, xposMax);
    }
    const float x = lerp(xposMin, xposMax, lerpTime);
    if (body && body->bodyType() == Rigidbody::BodyType::Kinematic) {
        body->movePosition({x, transform().position().y});
    } else {
        const Vector3 at = transform().position();
        transform().setPosition({x, at.y, at.z});
    }
    placeTeeth(x, true);
}

void Hammer::update() {
    // Teeth the physics moves reach the face with the hammer in every step; others follow it here.
    if (!teethBody()) {
        placeTeeth(transform().position().x, false);
    }
}

Rigidbody* Hammer::teethBody() const {
    Rigidbody* driven = teeth ? teeth->gameObject().getComponent<Rigidbody>() : nullptr;
    return driven && driven->bodyType() == Rigidbody::BodyType::Kinematic ? driven : nullptr;
}

// Takes the hammer's x as an argument so that in a physics step the teeth get the same target as
// the hammer, not a position read back from the transform.
void Hammer::placeTeeth(float x, bool byPhysics) {
    if (!teeth) {
        return;
    }
    const Vector3 at = transform().position();
    const float face = Side == FactoryConstants::Side::Left ? x + width() / 2.0f : x - width() / 2.0f;
    Rigidbody* driven = teethBody();
    if (byPhysics && driven) {
        driven->movePosition({face, at.y});
    } else {
        teeth->transform().setPosition({face, at.y, at.z});
    }
}
