/*
 * Describes a rectangular collider, one unit square by default, centred on its offset.
 */
#pragma once

#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 size);
    std::vector<ColliderShape> shapes(Vector2 scale) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};
