#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Named physics layers (at most 16) and which pairs of layers collide; all pairs collide
// until told otherwise.
class PhysicsLayers {
public:
    static constexpr int maxLayers = 16;

    // The single layer "Default".
    PhysicsLayers();
    // Names must be unique and at most maxLayers; otherwise std::invalid_argument.
    explicit PhysicsLayers(std::vector<std::string> names);

    int count() const { return static_cast<int>(names.size()); }
    // The number of the named layer, or -1.
    int index(std::string_view name) const;
    const std::string& name(int layer) const { return names.at(static_cast<std::size_t>(layer)); }
    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool collide);
    // The layers that layer collides with, one bit per layer.
    std::uint16_t mask(int layer) const;

private:
    std::vector<std::string> names;
    std::array<std::uint16_t, maxLayers> masks;
};
