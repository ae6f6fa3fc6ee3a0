#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstdint>
#include <vector>

// A grinder's ring outline: a half ring from the top round to the bottom, with straight arms
// of half the factory's width towards the wall, built once when the object starts.
class MeshCircle : public Component {
public:
    static constexpr int steps = 30;
    static constexpr float stepDegrees = 6.0f;

    float radius = 1.0f;
    // Ring width; equal to radius gives a solid shape.
    float thickness = 0.5f;
    // 0 for the left grinder, 1 for the right.
    int side = 0;

    // The outline's vertices and triangles in the object's coordinates, before the mirror.
    void build(std::vector<Vector2>& vertices, std::vector<std::array<std::uint32_t, 3>>& triangles) const;

protected:
    void start() override;
};
