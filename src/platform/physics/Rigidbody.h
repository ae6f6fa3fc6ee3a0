#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

#include <optional>

class b2Body;

// Makes its object's body move under physics. Settings may be given before the body
// exists; they apply when it is made.
class Rigidbody : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };
    // Continuous detection stops fast bodies tunnelling through other moving bodies; it costs.
    enum class CollisionDetection { Discrete, Continuous };

    BodyType bodyType() const { return type; }
    void setBodyType(BodyType bodyType);
    CollisionDetection collisionDetection() const { return detection; }
    void setCollisionDetection(CollisionDetection mode);
    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);

    // World units per second.
    Vector2 velocity() const;
    void setVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // Pushes at the centre of mass during the coming physics steps until cleared by a step.
    void addForce(Vector2 force);
    // A kinematic body moves to point during the next step, pushing what it meets.
    void movePosition(Vector2 point);
    // A kinematic body turns to degrees (counter-clockwise) during the next step, the short way round.
    void moveRotation(float degrees);
    bool isAwake() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    // Pushes every setting to the body.
    void apply();

    BodyType type = BodyType::Dynamic;
    CollisionDetection detection = CollisionDetection::Discrete;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool fixedRotation_ = false;
    Vector2 pendingVelocity;
    float pendingAngularVelocity = 0.0f;
    std::optional<Vector2> moveTarget;
    std::optional<float> turnTarget;
    b2Body* body = nullptr;
};
