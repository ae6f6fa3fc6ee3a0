#pragma once

#include "platform/scene/GameObject.h"

#include <memory>
#include <type_traits>

// A held reference to a scene object or one of its components that never dangles.
// Empty until assigned; once the object is destroyed, get() is null and isDestroyed() true.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    explicit ObjectRef(std::weak_ptr<T> target) : target(std::move(target)), assigned(true) {}

    T* get() const {
        T* object = target.lock().get();
        return object && !owner(*object).isDestroyed() ? object : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // True when a reference was assigned and its object has been destroyed since; false for
    // a live object and for no reference at all.
    bool isDestroyed() const { return assigned && get() == nullptr; }
    bool isEmpty() const { return !assigned; }
    void reset() { *this = ObjectRef{}; }

private:
    static const GameObject& owner(const T& object) {
        if constexpr (std::is_base_of_v<GameObject, T>) {
            return object;
        } else {
            return object.gameObject();
        }
    }

    std::weak_ptr<T> target;
    bool assigned = false;
};

inline ObjectRef<GameObject> refTo(GameObject& object) {
    return ObjectRef<GameObject>(std::weak_ptr<GameObject>(object.shared_from_this()));
}

// A reference to object, or an empty one when there is none (as a failed find gives).
inline ObjectRef<GameObject> refOrEmpty(GameObject* object) { return object ? refTo(*object) : ObjectRef<GameObject>{}; }

// A reference to a component that lives as long as its object.
template <class T>
    requires std::is_base_of_v<Component, T>
ObjectRef<T> refTo(T& component) {
    return ObjectRef<T>(std::weak_ptr<T>(std::shared_ptr<T>(component.gameObject().shared_from_this(), &component)));
}
