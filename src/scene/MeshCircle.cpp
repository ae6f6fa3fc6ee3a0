/*
 * Generates a C-shaped band once at start and hands it to the object's MeshRenderer. The band is
 * built as a triangle strip by turning the last two points again and again, then closed with a
 * straight quad at each end. Without a MeshRenderer nothing is built and the object is not turned.
 */
#include "scene/MeshCircle.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "scene/FactoryConstants.h"
#include "scene/SceneGeometry.h"

#include <cmath>
#include <numbers>

namespace {

// Rotates v about the origin, counterclockwise for positive degrees: (0, 1) turned by 90 becomes
// (-1, 0).
Vector2 turned(Vector2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

std::uint32_t index(std::size_t i) { return static_cast<std::uint32_t>(i); }

} // namespace

void MeshCircle::build(std::vector<Vector2>& vertices, std::vector<std::array<std::uint32_t, 3>>& triangles) const {
    // Side 0 turns counterclockwise, so the curve bulges towards negative x while its arms run
    // towards positive x; the half turn in start() then swaps the two.
    const float step = side != 0 ? -stepDegrees : stepDegrees;
    vertices = {{0.0f, radius - thickness}, {0.0f, radius}};
    vertices.push_back(turned(vertices[1], step));
    vertices.push_back(turned(vertices[0], step));
    // The first segment is a full quad, which leaves its outer and inner end points last in the
    // list, as the loop needs.
    triangles = {{0, 1, 2}, {2, 3, 0}};
    for (int i = 0; i < steps - 1; ++i) {
        for (int twice = 0; twice < 2; ++twice) {
            // The point two back is the previous one on the same edge, so outer and inner points
            // alternate. With 30 steps of 6 degrees the strip ends at 180 degrees with 62 points.
            vertices.push_back(turned(vertices[vertices.size() - 2], step));
            const std::size_t n = vertices.size();
            triangles.push_back({index(n - 3), index(n - 2), index(n - 1)});
        }
    }
    constexpr float halfWidth = FactoryConstants::gameWidth / 2.0f;
    const Vector2 arm{side == 0 ? halfWidth : -halfWidth, 0.0f};
    // The strip ends on an inner point, with its outer partner just before it.
    const Vector2 last = vertices[vertices.size() - 1];
    const Vector2 secondLast = vertices[vertices.size() - 2];
    vertices.push_back(last + arm);
    vertices.push_back(secondLast + arm);
    std::size_t n = vertices.size();
    // Here n is 64: points 60 and 61 end the strip, 62 and 63 end the lower arm.
    triangles.push_back({index(n - 4), index(n - 3), index(n - 2)});
    triangles.push_back({index(n - 4), index(n - 2), index(n - 1)});
    vertices.push_back(vertices[0] + arm);
    vertices.push_back(vertices[1] + arm);
    n = vertices.size();
    triangles.push_back({0, 1, index(n - 2)});
    triangles.push_back({1, index(n - 2), index(n - 1)});
}

void MeshCircle::start() {
    auto* mesh = gameObject().getComponent<MeshRenderer>();
    if (!mesh) {
        return;
    }
    std::vector<Vector2> vertices;
    std::vector<MeshRenderer::Triangle> triangles;
    build(vertices, triangles);
    mesh->clear();
    mesh->setMesh(std::move(vertices), std::move(triangles));
    mesh->setSortingLayer(SceneGeometry::sortingLayer(scene(), "Sprite"));
    // The half turn negates x for the whole mesh, which puts the arms on the other side of the
    // centre.
    transform().setLocalYaw(180.0f);
}
