/*
 * Keeps layer names and one 16-bit collision mask per layer number. The constructor checks the
 * names and lets all pairs collide; setCollides then edits the masks, which the physics world
 * copies into fixture filters.
 */
#include "platform/physics/PhysicsLayers.h"

#include <algorithm>
#include <stdexcept>

PhysicsLayers::PhysicsLayers() : PhysicsLayers(std::vector<std::string>{"Default"}) {}

PhysicsLayers::PhysicsLayers(std::vector<std::string> layerNames) : names(std::move(layerNames)) {
    if (names.empty() || names.size() > static_cast<std::size_t>(maxLayers)) {
        throw std::invalid_argument("there must be 1 to 16 physics layers");
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) !=
            names.begin() + static_cast<std::ptrdiff_t>(i)) {
            throw std::invalid_argument("physics layer \"" + names[i] + "\" is named twice");
        }
    }
    // Bits are set for unnamed layer numbers too, because the queries check against maxLayers and
    // not count().
    masks.fill(0xFFFF);
}

int PhysicsLayers::index(std::string_view name) const {
    auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

bool PhysicsLayers::collides(int a, int b) const {
    if (a < 0 || b < 0 || a >= maxLayers || b >= maxLayers) {
        return false;
    }
    return (masks[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsLayers::setCollides(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= maxLayers || b >= maxLayers) {
        return;
    }
    // Both layers' masks change together so that collides(a, b) equals collides(b, a): turning off
    // 1 and 3 makes mask 1 0xFFF7 and mask 3 0xFFFD.
    const auto set = [collide](std::uint16_t& mask, int bit) {
        mask = collide ? static_cast<std::uint16_t>(mask | (1u << bit)) : static_cast<std::uint16_t>(mask & ~(1u << bit));
    };
    set(masks[static_cast<std::size_t>(a)], b);
    set(masks[static_cast<std::size_t>(b)], a);
}

std::uint16_t PhysicsLayers::mask(int layer) const {
    return layer >= 0 && layer < maxLayers ? masks[static_cast<std::size_t>(layer)] : 0;
}
