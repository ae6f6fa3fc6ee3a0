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

class CircleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    // The circle takes the larger of the object's two scales.
    std::vector<ColliderShape> shapes(Vector2 scale) const override;

private:
    float radius_ = 0.5f;
};

class BoxCollider : public Collider {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 size);
    std::vector<ColliderShape> shapes(Vector2 scale) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

// A rectangle with round ends along its longer side: size is the full width and height.
class CapsuleCollider : public Collider {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 size);
    std::vector<ColliderShape> shapes(Vector2 scale) const override;

private:
    Vector2 size_{0.5f, 1.0f};
};

// One or more closed outlines (paths); each may be concave.
class PolygonCollider : public Collider {
public:
    std::size_t pathCount() const { return paths.size(); }
    const std::vector<Vector2>& path(std::size_t index) const { return paths.at(index); }
    // Sets outline index, adding empty paths before it if needed.
    void setPath(std::size_t index, std::vector<Vector2> points);
    std::vector<ColliderShape> shapes(Vector2 scale) const override;

private:
    std::vector<std::vector<Vector2>> paths;
};
