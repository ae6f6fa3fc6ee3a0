/*
 * Stores a mesh and raises the renderer's revision on each change; bounds are computed afresh from
 * the transformed vertices.
 */
#include "platform/scene/MeshRenderer.h"

#include "platform/scene/GameObject.h"

void MeshRenderer::setMesh(std::vector<Vector2> vertices, std::vector<Triangle> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    changed();
}

void MeshRenderer::clear() {
    vertices_.clear();
    triangles_.clear();
    changed();
}

Rect MeshRenderer::bounds() const {
    const Affine2& world = transform().worldMatrix();
    if (vertices_.empty()) {
        return Rect::around(world.apply({}));
    }
    // Starts from a real vertex, so the box does not stretch to the world origin.
    Rect box = Rect::around(world.apply(vertices_.front()));
    for (const Vector2& vertex : vertices_) {
        box.include(world.apply(vertex));
    }
    return box;
}
