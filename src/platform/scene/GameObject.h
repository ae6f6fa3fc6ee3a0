#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

struct PhysicsBody;

// A node of the scene: a name, a parent and ordered children, a transform, an active flag,
// a physics layer and the components it owns. Objects are made and destroyed through their
// Scene; destruction is deferred, and ObjectRef answers whether a held object was destroyed.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Scene& scene, std::string name, std::uint64_t id);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return scene_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Creation order: a later object has a larger id.
    std::uint64_t id() const { return id_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    // Moves the object under newParent (null: to the top level) as its last child; the local
    // transform is kept.
    void setParent(GameObject* newParent);
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_.at(index); }
    // The descendant at a child path such as "Image/Button/TextCash" (first match per step,
    // hidden ones included), or null.
    GameObject* find(std::string_view path) const;

    bool activeSelf() const { return active_; }
    // Active, and every parent active too.
    bool activeInHierarchy() const;
    // Show (true) or hide (false) the object and everything under it.
    void SetActive(bool active);

    int layer() const { return layer_; }
    void setLayer(int layer);

    // Asks for the object and its children to leave the scene; from now on they count as
    // destroyed, and they are removed after the current physics step or frame.
    void destroy();
    bool isDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), typeid(T));
        return added;
    }
    // The first component of type T (or derived from it), or null. Each type's answer is
    // looked for once and remembered until a component is added, so that the lookups made
    // every frame cost no dynamic_cast.
    template <class T>
    T* getComponent() const {
        const std::type_info* wanted = &typeid(T);
        for (const Lookup& known : lookups) {
            if (known.type == wanted) {
                return static_cast<T*>(known.match);
            }
        }
        T* found = nullptr;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found = match;
                break;
            }
        }
        lookups.push_back({wanted, found});
        return found;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> matches;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                matches.push_back(match);
            }
        }
        return matches;
    }
    // The first component of type T on this object or a descendant (depth first), or null.
    template <class T>
    T* getComponentInChildren() const {
        if (T* own = getComponent<T>()) {
            return own;
        }
        for (const auto& child : children_) {
            if (T* found = child->getComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    std::size_t componentCount() const { return components_.size(); }
    // Whether one of the components listens to contacts.
    bool hasContactListener() const { return contactListener; }
    Component& component(std::size_t index) const { return *components_.at(index); }

    // World bounds of what the object shows: its renderer's, else its colliders' shapes;
    // none when it has neither.
    std::optional<Rect> renderedBounds() const;

private:
    friend class Component;
    friend class PhysicsWorld;
    friend class Scene;

    void attach(std::unique_ptr<Component> component, std::type_index type);
    // Runs awake, onEnable and onDisable so that the component's state matches the object's.
    void refreshComponent(Component& component);
    void refreshSubtree();
    void markDestroyed();
    void collectSubtree(std::vector<GameObject*>& out);

    Scene& scene_;
    std::string name_;
    std::uint64_t id_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // The answers of getComponent so far, by the type asked for (null when none matched).
    struct Lookup {
        const std::type_info* type;
        void* match;
    };
    mutable std::vector<Lookup> lookups;
    bool contactListener = false;
    bool active_ = true;
    bool destroyed_ = false;
    bool flushed = false;
    int layer_ = 0;
    PhysicsBody* body = nullptr;
};
