#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonDecomposition.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Box2D's limit for one polygon.
constexpr std::size_t maxPolygonVertices = 8;

Vector2 scaled(Vector2 p, Vector2 scale) { return {p.x * scale.x, p.y * scale.y}; }

std::vector<Vector2> rectangle(Vector2 center, Vector2 size) {
    const Vector2 h = size * 0.5f;
    return {{center.x - h.x, center.y - h.y}, {center.x + h.x, center.y - h.y}, {center.x + h.x, center.y + h.y},
            {center.x - h.x, center.y + h.y}};
}

} // namespace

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

void Collider::onDestroy() { scene().physics().removeCollider(*this); }

void Collider::changed() {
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
            add(c - Vector2{shape.radius, shape.radius});
            add(c + Vector2{shape.radius, shape.radius});
        } else {
            std::for_each(shape.points.begin(), shape.points.end(), [&](Vector2 p) { add(toWorld(p)); });
        }
    }
    return box.value_or(Rect::around(pose.position));
}

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    changed();
}

std::vector<ColliderShape> CircleCollider::shapes(Vector2 scale) const {
    const float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return {ColliderShape::circle(scaled(offset(), scale), r)};
}

void BoxCollider::setSize(Vector2 size) {
    size_ = size;
    changed();
}

std::vector<ColliderShape> BoxCollider::shapes(Vector2 scale) const {
    const Vector2 size{std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y)};
    return {ColliderShape::polygon(rectangle(scaled(offset(), scale), size))};
}

void CapsuleCollider::setSize(Vector2 size) {
    size_ = size;
    changed();
}

std::vector<ColliderShape> CapsuleCollider::shapes(Vector2 scale) const {
    const Vector2 center = scaled(offset(), scale);
    const float width = std::fabs(size_.x * scale.x), height = std::fabs(size_.y * scale.y);
    const bool horizontal = width > height;
    const float radius = std::min(width, height) * 0.5f;
    const float reach = std::max(width, height) * 0.5f - radius;
    if (reach <= 0.0f) {
        return {ColliderShape::circle(center, radius)};
    }
    const Vector2 along = horizontal ? Vector2{reach, 0.0f} : Vector2{0.0f, reach};
    const Vector2 middle = horizontal ? Vector2{2.0f * reach, height} : Vector2{width, 2.0f * reach};
    return {ColliderShape::polygon(rectangle(center, middle)), ColliderShape::circle(center - along, radius),
            ColliderShape::circle(center + along, radius)};
}

void PolygonCollider::setPath(std::size_t index, std::vector<Vector2> points) {
    if (paths.size() <= index) {
        paths.resize(index + 1);
    }
    paths[index] = std::move(points);
    changed();
}

std::vector<ColliderShape> PolygonCollider::shapes(Vector2 scale) const {
    std::vector<ColliderShape> result;
    for (const auto& outline : paths) {
        std::vector<Vector2> placed;
        placed.reserve(outline.size());
        for (Vector2 p : outline) {
            placed.push_back(scaled(p + offset(), scale));
        }
        for (auto& piece : convexPieces(std::move(placed), maxPolygonVertices)) {
            result.push_back(ColliderShape::polygon(std::move(piece)));
        }
    }
    return result;
}
