#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Renderer.h"

#include <array>
#include <cstdint>
#include <vector>

// Shows a tinted mesh of triangles given in the object's own coordinates.
class MeshRenderer : public Renderer {
public:
    using Triangle = std::array<std::uint32_t, 3>;

    const std::vector<Vector2>& vertices() const { return vertices_; }
    const std::vector<Triangle>& triangles() const { return triangles_; }
    // Replaces the mesh; triangles index into vertices (out-of-range ones are not drawn).
    void setMesh(std::vector<Vector2> vertices, std::vector<Triangle> triangles);
    void clear();
    Color color() const { return color_; }
    void setColor(Color color) {
        color_ = color;
        changed();
    }

    // The transformed vertices' bounds; a point at the object for an empty mesh.
    Rect bounds() const override;

private:
    std::vector<Vector2> vertices_;
    std::vector<Triangle> triangles_;
    Color color_;
};
