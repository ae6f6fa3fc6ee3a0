/*
 * Builds one circle at the scaled offset; absolute scales keep mirroring from flipping the
 * radius's sign, so radius 0.5 at scale (2, -3) gives 1.5.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    changed();
}

std::vector<ColliderShape> CircleCollider::shapes(Vector2 scale) const {
    const float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return {ColliderShape::circle(ColliderGeometry::scaled(offset(), scale), r)};
}
