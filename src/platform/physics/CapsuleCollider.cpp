/*
 * Builds a capsule from a rectangle and two end circles, or a single circle when both sides are
 * equal. The long axis is chosen after scaling, so uneven scale can turn it.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

void CapsuleCollider::setSize(Vector2 size) {
    size_ = size;
    changed();
}

std::vector<ColliderShape> CapsuleCollider::shapes(Vector2 scale) const {
    const Vector2 center = ColliderGeometry::scaled(offset(), scale);
    const float width = std::fabs(size_.x * scale.x), height = std::fabs(size_.y * scale.y);
    const bool horizontal = width > height;
    const float radius = std::min(width, height) * 0.5f;
    // Reach is the distance from the centre to an end circle's centre: for 0.5 by 1 the radius is
    // 0.25 and the reach 0.25.
    const float reach = std::max(width, height) * 0.5f - radius;
    if (reach <= 0.0f) {
        return {ColliderShape::circle(center, radius)};
    }
    const Vector2 along = horizontal ? Vector2{reach, 0.0f} : Vector2{0.0f, reach};
    const Vector2 middle = horizontal ? Vector2{2.0f * reach, height} : Vector2{width, 2.0f * reach};
    return {ColliderShape::polygon(ColliderGeometry::rectangle(center, middle)), ColliderShape::circle(center - along, radius),
            ColliderShape::circle(center + along, radius)};
}
