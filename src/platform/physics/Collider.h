#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"

#include <vector>

class b2Fixture;

// A 2D collider on its object's body: the object's rigid body if it has one, otherwise a
// static body. Changes to shape or material apply at once.
class Collider : public Component {
public:
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 offset);
    // A trigger reports touches but does not push.
    bool isTrigger() const { return trigger; }
    void setTrigger(bool isTrigger);
    // The collider is the area of an AreaEffector on the same object (and acts as a trigger).
    bool usedByEffector() const { return byEffector; }
    void setUsedByEffector(bool used);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    float density() const { return density_; }
    void setDensity(float density);

    // The convex pieces of the collider at the given signed scale of its object.
    virtual std::vector<ColliderShape> shapes(Vector2 scale) const = 0;
    // World bounds of the collider at the object's current transform.
    Rect bounds() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // Rebuilds the fixtures after a change of shape.
    void changed();

private:
    friend class PhysicsWorld;

    Vector2 offset_;
    bool trigger = false;
    bool byEffector = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    float density_ = 1.0f;
    std::vector<b2Fixture*> fixtures;
    bool attached = false;
};
