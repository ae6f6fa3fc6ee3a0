/*
 * Turns angle and magnitude into a world force and keeps the effector listed in the physics world
 * between enable and disable. A relative angle of 30 on an object rotated by 60 points straight
 * up.
 */
#include "platform/physics/AreaEffector.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <cmath>
#include <numbers>

AreaEffector::Force AreaEffector::worldForce() const {
    const float degrees = globalAngle ? angle : angle + transform().rotation();
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {magnitude * std::cos(radians), magnitude * std::sin(radians)};
}

void AreaEffector::onEnable() { scene().physics().addEffector(*this); }

void AreaEffector::onDisable() { scene().physics().removeEffector(*this); }
