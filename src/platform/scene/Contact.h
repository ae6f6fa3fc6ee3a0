#pragma once

class Collider;
class GameObject;

// What a component learns about a touch between one of its object's colliders and another.
struct Contact {
    Collider& collider;
    Collider& otherCollider;
    // True when either collider is a trigger area rather than a solid.
    bool isTrigger;

    GameObject& other() const;
};
