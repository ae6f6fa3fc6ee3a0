/*
 * Translates the settings of the platform's components into builders. Each factory reads and
 * checks its settings once, when content is loaded, and returns a closure holding plain copies of
 * the values. The closure then runs for each object built, adding the component and applying those
 * values, so it needs neither the JSON nor the context any more. Colliders share one path for
 * their common settings and add only their shape. All of it is reached through the registry filled
 * at the end.
 */
#include "platform/content/ComponentRegistry.h"

#include "platform/Platform.h"
#include "platform/physics/AreaEffector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/UiComponents.h"

#include <optional>

namespace {

// Settings shared by every collider kind.
struct ColliderSettings {
    Vector2 offset;
    bool trigger;
    bool usedByEffector;
    float friction;
    float bounciness;
    float density;

    // Reading happens in the constructor, so wrong values fail at load time and the stored copy
    // can be applied to any number of colliders.
    explicit ColliderSettings(const ContentObject& s)
        : offset(s.vector2("offset", {})), trigger(s.boolean("isTrigger", false)),
          usedByEffector(s.boolean("usedByEffector", false)), friction(s.number("friction", 0.4f)),
          bounciness(s.number("bounciness", 0.0f)), density(s.number("density", 1.0f)) {}

    // Takes the base class, so one function serves all collider kinds; shape is left to the
    // caller.
    void applyTo(Collider& collider) const {
        collider.setOffset(offset);
        collider.setTrigger(trigger);
        collider.setUsedByEffector(usedByEffector);
        collider.setFriction(friction);
        collider.setBounciness(bounciness);
        collider.setDensity(density);
    }
};

// T is the collider to add and configure sets its shape. Common settings are applied first and
// configure runs last, on the same new component. Both are captured by value because the builder
// outlives this call and the settings reader.
template <class T, class Configure>
ComponentBuilder colliderBuilder(const ContentObject& settings, Configure configure) {
    const ColliderSettings common(settings);
    return [common, configure](GameObject& object) {
        T& collider = object.addComponent<T>();
        common.applyTo(collider);
        configure(collider);
    };
}

ComponentBuilder spriteRenderer(const ContentObject& s, const ContentContext& context) {
    const std::string sprite = s.string("sprite", "");
    const Color color = s.color("color", {});
    const Vector2 pivot = s.vector2("pivot", {0.5f, 0.5f});
    // The layer name is resolved to its index here, so an unknown name fails at load and the
    // builder carries only a number.
    const int layer = context.sortingLayer(s, "sortingLayer", 0);
    const int order = s.integer("sortingOrder", 0);
    const bool staticBackground = s.boolean("staticBackground", false);
    // Stays empty when no size is given, and the renderer is then handed the empty value, not a
    // zero size.
    std::optional<Vector2> size;
    if (s.has("size")) {
        size = s.vector2("size", {});
        // Both sides are required to be positive: [2, 0] fails although its width is usable.
        if (!(size->x > 0.0f && size->y > 0.0f)) {
            s.fail("size", "must be above 0 in both directions");
        }
    }
    return [=](GameObject& object) {
        auto& renderer = object.addComponent<SpriteRenderer>();
        // The sprite is fetched when an object is built, not when content is read. Without a
        // sprite name the renderer keeps its initial sprite state.
        if (!sprite.empty()) {
            renderer.setSprite(Platform::resources().loadSprite(sprite));
        }
        renderer.setColor(color);
        renderer.setPivot(pivot);
        renderer.setDrawSize(size);
        renderer.setSortingLayer(layer);
        renderer.setSortingOrder(order);
        renderer.setStaticBackground(staticBackground);
    };
}

// Takes the same colour and sorting settings as a sprite renderer, but no mesh: content cannot
// name one, and a key such as "mesh" would be left unread.
ComponentBuilder meshRenderer(const ContentObject& s, const ContentContext& context) {
    const Color color = s.color("color", {});
    const int layer = context.sortingLayer(s, "sortingLayer", 0);
    const int order = s.integer("sortingOrder", 0);
    return [=](GameObject& object) {
        auto& renderer = object.addComponent<MeshRenderer>();
        renderer.setColor(color);
        renderer.setSortingLayer(layer);
        renderer.setSortingOrder(order);
    };
}

ComponentBuilder camera(const ContentObject& s, const ContentContext&) {
    const float size = s.number("orthographicSize", 5.0f);
    // The fallback counts only when the key is absent; a given [r, g, b] gets alpha 1 from the
    // reader, not the last 0 here.
    const Color background = s.color("backgroundColor", Color::fromBytes(50, 50, 50, 0));
    return [=](GameObject& object) {
        auto& camera = object.addComponent<Camera>();
        camera.setOrthographicSize(size);
        camera.setBackgroundColor(background);
    };
}

ComponentBuilder rigidbody(const ContentObject& s, const ContentContext&) {
    // The word's position is cast straight to the enum, so this list must keep the order of the
    // enumerators: "static" becomes value 2. The same holds for the detection words below.
    const auto type = static_cast<Rigidbody::BodyType>(s.choice("bodyType", {"dynamic", "kinematic", "static"}, 0));
    const auto detection =
        static_cast<Rigidbody::CollisionDetection>(s.choice("collisionDetection", {"discrete", "continuous"}, 0));
    const float mass = s.number("mass", 1.0f);
    const float gravityScale = s.number("gravityScale", 1.0f);
    const float linearDrag = s.number("linearDrag", 0.0f);
    const float angularDrag = s.number("angularDrag", 0.05f);
    const bool fixedRotation = s.boolean("fixedRotation", false);
    // Checked for every body type, so a static body with an explicit mass of 0 is refused too.
    if (mass <= 0.0f) {
        s.fail("mass", "must be above 0");
    }
    return [=](GameObject& object) {
        auto& body = object.addComponent<Rigidbody>();
        body.setBodyType(type);
        body.setCollisionDetection(detection);
        body.setMass(mass);
        body.setGravityScale(gravityScale);
        body.setLinearDrag(linearDrag);
        body.setAngularDrag(angularDrag);
        body.setFixedRotation(fixedRotation);
    };
}

ComponentBuilder areaEffector(const ContentObject& s, const ContentContext& context) {
    const float angle = s.number("forceAngle", 0.0f);
    const float magnitude = s.number("forceMagnitude", 0.0f);
    const bool global = s.boolean("useGlobalAngle", false);
    // With no mask given, all 16 bits are set and every layer they stand for is included.
    std::uint16_t mask = 0xFFFF;
    if (s.has("colliderMask")) {
        // A given list starts from nothing, so an empty list selects no layer at all, the opposite
        // of leaving the key out.
        mask = 0;
        const std::vector<std::string> names = s.strings("colliderMask");
        for (const std::string& name : names) {
            const int layer = context.physicsLayers.index(name);
            if (layer < 0) {
                s.fail("colliderMask", "no physics layer is named \"" + name + "\"");
            }
            // Each layer sets the bit of its index: layers 1 and 3 give 2 | 8 = 10. Naming a layer
            // twice changes nothing.
            mask = static_cast<std::uint16_t>(mask | (1u << layer));
        }
    }
    return [=](GameObject& object) {
        auto& effector = object.addComponent<AreaEffector>();
        effector.setForceAngle(angle);
        effector.setForceMagnitude(magnitude);
        effector.setUseGlobalAngle(global);
        effector.setColliderMask(mask);
    };
}

} // namespace

ComponentRegistry ComponentRegistry::withPlatformComponents() {
    ComponentRegistry registry;
    // Added first, so a platform component registered below under the same name would replace one
    // added here.
    addUiComponents(registry);
    registry.add("SpriteRenderer", spriteRenderer);
    registry.add("MeshRenderer", meshRenderer);
    registry.add("Camera", camera);
    registry.add("Rigidbody", rigidbody);
    registry.add("AreaEffector", areaEffector);
    registry.add("CircleCollider", [](const ContentObject& s, const ContentContext&) {
        // The shape is read here and the common settings inside colliderBuilder. Both happen
        // before the factory returns, so all keys are known by the time unread ones are rejected.
        const float radius = s.number("radius", 0.5f);
        return colliderBuilder<CircleCollider>(s, [radius](CircleCollider& c) { c.setRadius(radius); });
    });
    registry.add("BoxCollider", [](const ContentObject& s, const ContentContext&) {
        const Vector2 size = s.vector2("size", {1.0f, 1.0f});
        return colliderBuilder<BoxCollider>(s, [size](BoxCollider& c) { c.setSize(size); });
    });
    registry.add("CapsuleCollider", [](const ContentObject& s, const ContentContext&) {
        const Vector2 size = s.vector2("size", {0.5f, 1.0f});
        return colliderBuilder<CapsuleCollider>(s, [size](CapsuleCollider& c) { c.setSize(size); });
    });
    registry.add("PolygonCollider", [](const ContentObject& s, const ContentContext&) {
        // There is no fallback, so a polygon without "paths" fails at load, while an empty list is
        // accepted and sets no path.
        const auto paths = s.pointLists("paths");
        return colliderBuilder<PolygonCollider>(s, [paths](PolygonCollider& c) {
            for (std::size_t i = 0; i < paths.size(); ++i) {
                // An outline's position in the content is its path index, so the order of the list
                // is kept.
                c.setPath(i, paths[i]);
            }
        });
    });
    return registry;
}
