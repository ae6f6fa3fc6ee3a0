/*
 * Turns the stored outlines into convex polygons for physics: each point is offset and scaled,
 * then every outline is split on its own.
 */
#include "platform/physics/PolygonCollider.h"

#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/PolygonDecomposition.h"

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
            // The offset is added before scaling, so the scale applies to it too.
            placed.push_back(ColliderGeometry::scaled(p + offset(), scale));
        }
        // An outline with fewer than three distinct points yields no pieces, so empty paths added
        // by setPath contribute no shape.
        for (auto& piece : convexPieces(std::move(placed), ColliderGeometry::maxPolygonVertices)) {
            result.push_back(ColliderShape::polygon(std::move(piece)));
        }
    }
    return result;
}
