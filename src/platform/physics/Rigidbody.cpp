/*
 * Keeps a rigid body's settings in its own fields and mirrors them to a Box2D body while there is
 * one. Setters store the value first and then pass it on if the body exists; apply pushes the
 * stored settings to a body in one go. Velocities are read from the live body, since the solver
 * changes them, and from the pending fields otherwise. Angles are in degrees here and in radians
 * in Box2D.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <box2d/box2d.h>

namespace {

// Multiply to get degrees, divide to get radians: 90 degrees per second becomes about 1.57 radians
// per second.
constexpr float degreesPerRadian = 180.0f / b2_pi;

b2BodyType toB2(Rigidbody::BodyType type) {
    switch (type) {
    case Rigidbody::BodyType::Kinematic:
        return b2_kinematicBody;
    case Rigidbody::BodyType::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}

} // namespace

void Rigidbody::onEnable() { scene().physics().attachRigidbody(*this); }

void Rigidbody::onDisable() {
    if (body) {
        // The solver has changed the velocities since they were last set, so the current ones are
        // saved for the next apply.
        pendingVelocity = velocity();
        pendingAngularVelocity = angularVelocity();
        body->SetEnabled(false);
    }
}

void Rigidbody::onDestroy() { scene().physics().detachRigidbody(*this); }

// Needs a body: the pointer is not checked. Velocities go last because Box2D zeroes them when a
// body turns static, and zeroes the spin when fixed rotation changes.
void Rigidbody::apply() {
    body->SetType(toB2(type));
    body->SetBullet(detection == CollisionDetection::Continuous);
    body->SetGravityScale(gravityScale_);
    body->SetLinearDamping(linearDrag_);
    body->SetAngularDamping(angularDrag_);
    body->SetFixedRotation(fixedRotation_);
    body->SetLinearVelocity({pendingVelocity.x, pendingVelocity.y});
    body->SetAngularVelocity(pendingAngularVelocity / degreesPerRadian);
}

void Rigidbody::setBodyType(BodyType bodyType) {
    type = bodyType;
    if (body) {
        body->SetType(toB2(type));
        scene().physics().rebuild(gameObject());
    }
}

void Rigidbody::setCollisionDetection(CollisionDetection mode) {
    detection = mode;
    if (body) {
        body->SetBullet(mode == CollisionDetection::Continuous);
    }
}

void Rigidbody::setMass(float mass) {
    mass_ = mass;
    if (body) {
        // The mass is not given to the body directly; rebuilding the object's fixtures brings it
        // in.
        scene().physics().rebuild(gameObject());
    }
}

void Rigidbody::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body) {
        body->SetGravityScale(scale);
    }
}

void Rigidbody::setLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body) {
        body->SetLinearDamping(drag);
    }
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body) {
        body->SetAngularDamping(drag);
    }
}

void Rigidbody::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body) {
        body->SetFixedRotation(fixed);
    }
}

Vector2 Rigidbody::velocity() const {
    if (!body) {
        return pendingVelocity;
    }
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::setVelocity(Vector2 velocity) {
    pendingVelocity = velocity;
    if (body) {
        body->SetLinearVelocity({velocity.x, velocity.y});
    }
}

float Rigidbody::angularVelocity() const {
    return body ? body->GetAngularVelocity() * degreesPerRadian : pendingAngularVelocity;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    pendingAngularVelocity = degreesPerSecond;
    if (body) {
        body->SetAngularVelocity(degreesPerSecond / degreesPerRadian);
    }
}

void Rigidbody::addForce(Vector2 force) {
    if (body) {
        // The last argument wakes a sleeping body. Without a body the force is lost, as nothing
        // stores it for later.
        body->ApplyForceToCenter({force.x, force.y}, true);
    }
}

// Only records the target; a second call before it is used replaces the first.
void Rigidbody::movePosition(Vector2 point) { moveTarget = point; }

void Rigidbody::moveRotation(float degrees) { turnTarget = degrees; }

bool Rigidbody::isAwake() const { return body && body->IsAwake(); }
