#pragma once

#include "platform/physics/Collider.h"

#include <vector>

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
