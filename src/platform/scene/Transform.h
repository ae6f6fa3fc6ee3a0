#pragma once

#include "platform/math/Affine2.h"
#include "platform/math/Vector3.h"

#include <cstdint>

class GameObject;

// Position, rotation and scale of a scene object relative to its parent.
// Rotations are in degrees: about the view axis (counter-clockwise) and about the vertical
// axis, where 180 degrees shows the object mirrored in x. The vertical turn applies after the
// turn in the view plane, so a mirrored object's apparent rotation is reversed.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition() const { return position_; }
    void setLocalPosition(Vector3 position);
    float localRotation() const { return rotation_; }
    void setLocalRotation(float degrees);
    float localYaw() const { return yaw_; }
    void setLocalYaw(float degrees);
    Vector3 localScale() const { return scale_; }
    void setLocalScale(Vector3 scale);

    // World position; z adds up along the parents.
    Vector3 position() const;
    void setPosition(Vector3 position);
    // Apparent world rotation about the view axis, in degrees.
    float rotation() const;
    void setRotation(float degrees);
    // setPosition (keeping z) and setRotation at once, as the physics hands a body back every step.
    void setPlacement(Vector2 position, float degrees);
    // World scale along the object's own axes, parents' scales multiplied in.
    Vector3 lossyScale() const;

    // Local-to-world map of the plane; cached until this object or a parent changes.
    const Affine2& worldMatrix() const;
    // Changes whenever the world map may have changed.
    std::uint64_t version() const { return version_; }

private:
    friend class GameObject;

    Affine2 localMatrix() const;
    const Affine2& parentMatrix() const;
    float parentZ() const;
    void changed();

    GameObject& owner;
    Vector3 position_;
    float rotation_ = 0.0f;
    float yaw_ = 0.0f;
    Vector3 scale_{1.0f, 1.0f, 1.0f};
    mutable Affine2 world_;
    mutable bool worldValid = false;
    std::uint64_t version_ = 1;
};
