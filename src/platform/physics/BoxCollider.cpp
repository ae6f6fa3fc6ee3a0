/*
 * Builds one rectangle from the scaled size and offset; absolute sizes keep its corners
 * counter-clockwise when the object is mirrored, while the offset keeps its sign.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/ColliderGeometry.h"

#include <cmath>

void BoxCollider::setSize(Vector2 size) {
    size_ = size;
    changed();
}

std::vector<ColliderShape> BoxCollider::shapes(Vector2 scale) const {
    const Vector2 size{std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y)};
    return {ColliderShape::polygon(ColliderGeometry::rectangle(ColliderGeometry::scaled(offset(), scale), size))};
}
