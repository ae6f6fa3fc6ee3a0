#pragma once

#include "platform/math/Vector2.h"

#include <vector>

// One convex piece of a collider in its body's frame (scale and mirroring applied, rotation
// not): a circle, or a counter-clockwise convex polygon.
struct ColliderShape {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Circle;
    Vector2 center;
    float radius = 0.0f;
    std::vector<Vector2> points;

    static ColliderShape circle(Vector2 center, float radius) { return {Kind::Circle, center, radius, {}}; }
    static ColliderShape polygon(std::vector<Vector2> points) { return {Kind::Polygon, {}, 0.0f, std::move(points)}; }
};
