#pragma once

#include "platform/math/Vector2.h"

#include <cstddef>
#include <vector>

namespace ColliderGeometry {

// The most corners one convex collider piece may have (the physics engine's limit).
constexpr std::size_t maxPolygonVertices = 8;

inline Vector2 scaled(Vector2 p, Vector2 scale) { return {p.x * scale.x, p.y * scale.y}; }

// The corners of an axis-aligned rectangle, counter-clockwise from the lower left.
inline std::vector<Vector2> rectangle(Vector2 center, Vector2 size) {
    const Vector2 h = size * 0.5f;
    return {{center.x - h.x, center.y - h.y}, {center.x + h.x, center.y - h.y}, {center.x + h.x, center.y + h.y},
            {center.x - h.x, center.y + h.y}};
}

} // namespace ColliderGeometry
