#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

// Pushes every dynamic body inside its object's effector colliders (those marked
// usedByEffector) with a constant force, every physics step.
class AreaEffector : public Component {
public:
    // Direction of the force in degrees, counter-clockwise from +x; relative to the object's
    // rotation unless the angle is global.
    float forceAngle() const { return angle; }
    void setForceAngle(float degrees) { angle = degrees; }
    float forceMagnitude() const { return magnitude; }
    void setForceMagnitude(float force) { magnitude = force; }
    bool useGlobalAngle() const { return globalAngle; }
    void setUseGlobalAngle(bool global) { globalAngle = global; }
    // The layers pushed, one bit per layer; all by default.
    std::uint16_t colliderMask() const { return mask; }
    void setColliderMask(std::uint16_t layers) { mask = layers; }

    // The force in world terms at the object's current rotation.
    struct Force {
        float x;
        float y;
    };
    Force worldForce() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float angle = 0.0f;
    float magnitude = 0.0f;
    bool globalAngle = false;
    std::uint16_t mask = 0xFFFF;
};
