#pragma once

#include "platform/scene/Contact.h"

class GameObject;
class Scene;
class Transform;

// Behaviour attached to a scene object. The scene calls the hooks on the main thread:
// awake when the object is built, start before the component's first step, then update once
// per frame and fixedUpdate once per physics step while the object is active and the
// component enabled.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    // Switches update, physics and notifications off or on; onDisable and onEnable follow.
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return started; }

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    // A component whose class keeps one of these two empty is left out of that call from the
    // first time it is reached on: the default notes that it was.
    virtual void update() { runsUpdate = false; }
    virtual void fixedUpdate() { runsFixedUpdate = false; }
    // The object is being removed from the scene; it is still readable.
    virtual void onDestroy() {}
    // The primary pointer went down over this object's topmost collider.
    virtual void onTap() {}
    // Called after every physics step in which one of this object's colliders touches another,
    // for components whose listensToContacts answers true.
    virtual void onContactStay(const Contact&) {}
    virtual bool listensToContacts() const { return false; }
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner = nullptr;
    bool enabled_ = true;
    bool awoken = false;
    bool started = false;
    // Whether onEnable has run without a matching onDisable.
    bool live = false;
    // Whether the class has an update or fixedUpdate of its own, as far as the scene knows.
    bool runsUpdate = true;
    bool runsFixedUpdate = true;
};
