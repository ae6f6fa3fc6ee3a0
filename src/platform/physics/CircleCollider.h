#pragma once

#include "platform/physics/Collider.h"

class CircleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    // The circle takes the larger of the object's two scales.
    std::vector<ColliderShape> shapes(Vector2 scale) const override;

private:
    float radius_ = 0.5f;
};
