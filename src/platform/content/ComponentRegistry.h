#pragma once

#include "platform/content/ContentObject.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class PhysicsLayers;

// Adds one configured component to an object being built from a template.
using ComponentBuilder = std::function<void(GameObject&)>;

// What a component's settings may refer to besides themselves.
struct ContentContext {
    const PhysicsLayers& physicsLayers;
    const std::vector<std::string>& sortingLayers;

    // The named physics layer under key (fallback when the key is absent); unknown names fail.
    int physicsLayer(const ContentObject& settings, std::string_view key, int fallback) const;
    int sortingLayer(const ContentObject& settings, std::string_view key, int fallback) const;
};

// Reads a component's settings when content is loaded (so faults show at start-up) and
// gives the builder that adds the component at each instantiation.
using ComponentFactory = std::function<ComponentBuilder(const ContentObject& settings, const ContentContext& context)>;

// The component types that scene content may name, by type name.
class ComponentRegistry {
public:
    // A registry that knows the platform's own components: SpriteRenderer, MeshRenderer, Camera,
    // Rigidbody, CircleCollider, BoxCollider, CapsuleCollider, PolygonCollider and AreaEffector.
    static ComponentRegistry withPlatformComponents();

    void add(std::string type, ComponentFactory factory);
    // A component that takes no settings.
    template <class T>
    void addPlain(std::string type) {
        add(std::move(type), [](const ContentObject&, const ContentContext&) -> ComponentBuilder {
            return [](GameObject& object) { object.addComponent<T>(); };
        });
    }
    const ComponentFactory* find(std::string_view type) const;

private:
    std::map<std::string, ComponentFactory, std::less<>> factories;
};
