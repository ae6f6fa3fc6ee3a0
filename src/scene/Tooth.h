#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

class FactoryFloor;
class Grinder;
class Rigidbody;

// One tooth of a grinder's chain: travels along the grinder's path every physics step and
// grinds the medium balls it touches on the lower part of the path.
class Tooth : public Component {
public:
    // The path fraction from which a tooth grinds.
    static constexpr float grindingFraction = 0.41f;
    // Set whenever a tooth starts; grinding requires it.
    static bool collisionEnabled();
    // The y scale last given to the teeth; the path takes it as the tooth height.
    static float currentToothHeight();

    Grinder* grinder = nullptr;
    // The factory around the owner; set by the owner.
    FactoryFloor* factory = nullptr;
    bool active = false;
    // Position along the path, 0 to 1.
    float currentIndex = 0.0f;
    Vector2 initialSize;
    Vector3 initialScale;

    void resize();
    void moveAlongPath();
    // Shows and moves the tooth, or hides and parks it.
    void setActive(bool isActive);

protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onContactStay(const Contact& contact) override;
    bool listensToContacts() const override { return true; }

private:
    void moveTo(Vector2 point, float rotation);

    Rigidbody* body = nullptr;
};
