#pragma once

#include "platform/physics/Collider.h"

// A rectangle with round ends along its longer side: size is the full width and height.
class CapsuleCollider : public Collider {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 size);
    std::vector<ColliderShape> shapes(Vector2 scale) const override;

private:
    Vector2 size_{0.5f, 1.0f};
};
