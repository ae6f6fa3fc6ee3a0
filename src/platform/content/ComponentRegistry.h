#pragma once

#include "platform/content/ContentContext.h"
#include "platform/content/ContentObject.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Adds one configured component to an object being built from a template.
using ComponentBuilder = std::function<void(GameObject&)>;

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
