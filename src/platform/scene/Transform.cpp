/*
 * Turns an object's local position, rotation, yaw and scale into world values and back. Each local
 * setter stores its value and calls changed(), which marks the cached matrix stale and raises the
 * version here and in all descendants. worldMatrix() rebuilds the matrix on the next read,
 * climbing through the parents as far as their caches are stale.
 */
#include "platform/math/Pose2.h"
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180.0f;
const Affine2 identity;

// Whole half turns give exactly 1 or -1: 360 degrees is 2, even, so 1; -180 is -1, whose remainder
// is -1 and not 0, so -1. Other angles give the cosine, about 0.5 for 60.
float yawFactor(float yawDegrees) {
    // Exact for the common mirror so that a mirrored object keeps its size.
    const float turns = yawDegrees / 180.0f;
    if (turns == std::round(turns)) {
        return static_cast<long>(std::round(turns)) % 2 == 0 ? 1.0f : -1.0f;
    }
    return std::cos(yawDegrees * radiansPerDegree);
}

} // namespace

void Transform::setLocalPosition(Vector3 position) {
    position_ = position;
    changed();
}

void Transform::setLocalRotation(float degrees) {
    rotation_ = degrees;
    changed();
}

void Transform::setLocalYaw(float degrees) {
    yaw_ = degrees;
    changed();
}

void Transform::setLocalScale(Vector3 scale) {
    scale_ = scale;
    changed();
}

Affine2 Transform::localMatrix() const {
    const float cs = std::cos(rotation_ * radiansPerDegree);
    const float sn = std::sin(rotation_ * radiansPerDegree);
    const float mirror = yawFactor(yaw_);
    // Translation * Yaw(mirror in x) * Rotation * Scale.
    return {mirror * cs * scale_.x, sn * scale_.x, -mirror * sn * scale_.y, cs * scale_.y, position_.x, position_.y};
}

const Affine2& Transform::parentMatrix() const {
    const GameObject* parent = owner.parent();
    return parent ? parent->transform().worldMatrix() : identity;
}

float Transform::parentZ() const {
    const GameObject* parent = owner.parent();
    return parent ? parent->transform().position().z : 0.0f;
}

const Affine2& Transform::worldMatrix() const {
    if (!worldValid) {
        world_ = parentMatrix() * localMatrix();
        worldValid = true;
    }
    return world_;
}

Vector3 Transform::position() const {
    // A top-level object's map puts its origin at its own position: no map to work out.
    if (!owner.parent()) {
        return position_;
    }
    const Affine2& m = worldMatrix();
    return {m.tx, m.ty, parentZ() + position_.z};
}

// The parent's inverse map brings x and y into local terms, while z is a plain difference: world z
// 5 under a parent at 2 is stored as 3.
void Transform::setPosition(Vector3 position) {
    const Vector2 local = parentMatrix().inverse().apply(position.xy());
    setLocalPosition({local.x, local.y, position.z - parentZ()});
}

float Transform::rotation() const { return Pose2::fromAffine(worldMatrix()).angleRadians / radiansPerDegree; }

void Transform::setRotation(float degrees) {
    // The apparent angle is sign * local rotation + offset; solve for the local rotation.
    const Affine2& parent = parentMatrix();
    // A mirroring parent and a mirroring yaw cancel out, so the sign is negative when exactly one
    // of them mirrors.
    const float sign = (parent.determinant() < 0.0f) != (yawFactor(yaw_) < 0.0f) ? -1.0f : 1.0f;
    const float saved = rotation_;
    // With the rotation at zero for a moment, localMatrix() yields the angle that parent, yaw and
    // scale contribute alone. It reads the fields directly, so the cached world matrix plays no
    // part.
    rotation_ = 0.0f;
    const float offset = Pose2::fromAffine(parent * localMatrix()).angleRadians / radiansPerDegree;
    rotation_ = saved;
    setLocalRotation(sign * (degrees - offset));
}

void Transform::setPlacement(Vector2 position, float degrees) {
    // A top-level object that is neither mirrored nor flipped has its world placement as its local one.
    if (!owner.parent() && yawFactor(yaw_) > 0.0f && scale_.x > 0.0f && scale_.y > 0.0f) {
        position_.x = position.x;
        position_.y = position.y;
        rotation_ = degrees;
        changed();
        return;
    }
    setPosition({position.x, position.y, this->position().z});
    setRotation(degrees);
}

Vector3 Transform::lossyScale() const {
    const Pose2 pose = Pose2::fromAffine(worldMatrix());
    const GameObject* parent = owner.parent();
    const float parentZScale = parent ? parent->transform().lossyScale().z : 1.0f;
    return {pose.scale.x, pose.scale.y, scale_.z * parentZScale};
}

// Descends into the children even if this cache was already stale, since their versions must rise
// with every change.
void Transform::changed() {
    worldValid = false;
    ++version_;
    for (std::size_t i = 0; i < owner.childCount(); ++i) {
        owner.child(i).transform().changed();
    }
}
