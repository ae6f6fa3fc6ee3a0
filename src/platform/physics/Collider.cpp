/*
 * Stores a collider's settings and keeps its fixtures in step with them. Enabling hands the
 * collider to the physics world, which builds fixtures from the stored values; a later setter call
 * rebuilds them through changed(). Bounds are worked out from the shapes and the transform,
 * without the physics world.
 */
#include "platform/math/Pose2.h"
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <optional>

void Collider::setOffset(Vector2 offset) {
    offset_ = offset;
    changed();
}

void Collider::setTrigger(bool isTrigger) {
    trigger = isTrigger;
    changed();
}

void Collider::setUsedByEffector(bool used) {
    byEffector = used;
    changed();
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    changed();
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    changed();
}

void Collider::setDensity(float density) {
    density_ = density;
    changed();
}

void Collider::onEnable() { scene().physics().addCollider(*this); }

void Collider::onDisable() { scene().physics().removeCollider(*this); }

// A removal that follows onDisable does nothing, since the world ignores a collider no longer
// attached.
void Collider::onDestroy() { scene().physics().removeCollider(*this); }

void Collider::changed() {
    // Before the collider is attached there is nothing to rebuild; adding it later reads the
    // values stored by then.
    if (attached) {
        scene().physics().rebuild(gameObject());
    }
}

Rect Collider::bounds() const {
    const Pose2 pose = Pose2::fromAffine(transform().worldMatrix());
    const float cs = std::cos(pose.angleRadians), sn = std::sin(pose.angleRadians);
    const auto toWorld = [&](Vector2 p) { return pose.position + Vector2{cs * p.x - sn * p.y, sn * p.x + cs * p.y}; };
    std::optional<Rect> box;
    const auto add = [&box](Vector2 p) {
        if (box) {
            box->include(p);
        } else {
            box = Rect::around(p);
        }
    };
    for (const ColliderShape& shape : shapes(pose.scale)) {
        if (shape.kind == ColliderShape::Kind::Circle) {
            const Vector2 c = toWorld(shape.center);
            // Rotation leaves a circle's extent unchanged, so two opposite corners of its square
            // are enough.
            add(c - Vector2{shape.radius, shape.radius});
            add(c + Vector2{shape.radius, shape.radius});
        } else {
            std::for_each(shape.points.begin(), shape.points.end(), [&](Vector2 p) { add(toWorld(p)); });
        }
    }
    // Without shapes the bounds shrink to the object's position.
    return box.value_or(Rect::around(pose.position));
}
