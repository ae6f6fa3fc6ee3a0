/*
 * Builds objects from templates, finds them, and runs the frame phases over their components. Each
 * attached component enters a per-type registry, a flat list walked by the phases, and a list
 * waiting for start. These hold raw pointers, while the objects are owned through roots and their
 * children. Callbacks may therefore create or destroy objects freely: new components are appended,
 * and destroyed objects stay allocated until flushDestroyed clears the lists and lets them go.
 */
#include "platform/scene/Scene.h"

#include "platform/Log.h"
#include "platform/content/SceneContent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"

#include <algorithm>

namespace {

PhysicsLayers layersOf(const SceneContent* content) { return content ? content->physicsLayers() : PhysicsLayers{}; }

} // namespace

Scene::Scene(std::shared_ptr<const SceneContent> content)
    : content_(std::move(content)), physics_(layersOf(content_.get())) {}

Scene::~Scene() {
    // Tasks go first, while the objects and components still exist.
    tasks_.clear();
    // Children go before parents so that nothing reaches up into a freed parent.
    std::vector<GameObject*> all;
    for (auto& root : roots) {
        root->collectSubtree(all);
    }
    // collectSubtree lists parents before children, so the backward walk frees the deepest
    // components first. The objects themselves stay until roots is cleared, so a component's
    // destructor still has its owner.
    std::for_each(all.rbegin(), all.rend(), [](GameObject* object) { object->components_.clear(); });
    roots.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name), nextId++);
    // Set directly rather than through setParent: a new object has no old siblings to leave and no
    // components to refresh.
    object->parent_ = parent;
    (parent ? parent->children_ : roots).push_back(object);
    return *object;
}

bool Scene::hasTemplate(std::string_view templateName) const {
    return content_ && content_->findTemplate(templateName) != nullptr;
}

GameObject* Scene::instantiate(std::string_view templateName, GameObject* parent) {
    const TemplateNode* node = content_ ? content_->findTemplate(templateName) : nullptr;
    if (!node) {
        Log::write("Scene: no template named " + std::string(templateName));
        return nullptr;
    }
    // Holds back awake and onEnable until the whole tree stands, so that awake can find children
    // built after its own object. It is a counter so that a nested call does not lift the hold
    // early.
    ++building;
    GameObject& object = build(*node, parent);
    --building;
    object.refreshSubtree();
    return &object;
}

GameObject& Scene::build(const TemplateNode& node, GameObject* parent) {
    // A node that includes another template is built from that template; of its own values only a
    // non-empty name and the active flag are applied. The flags are combined: an included root
    // that is inactive stays inactive even when this node is active.
    if (const TemplateNode* included = node.includes.empty() ? nullptr : content_->findTemplate(node.includes)) {
        GameObject& object = build(*included, parent);
        if (!node.name.empty()) {
            object.setName(node.name);
        }
        object.active_ = object.active_ && node.active;
        return object;
    }
    GameObject& object = createObject(node.name, parent);
    Transform& transform = object.transform();
    transform.setLocalPosition(node.position);
    transform.setLocalRotation(node.rotation);
    transform.setLocalYaw(node.yaw);
    transform.setLocalScale(node.scale);
    // Written straight to the fields, so that no refresh or physics refilter runs for a half-built
    // object.
    object.active_ = node.active;
    object.layer_ = node.layer;
    for (const auto& addComponent : node.components) {
        addComponent(object);
    }
    for (const auto& child : node.children) {
        build(child, &object);
    }
    return object;
}

GameObject* Scene::find(std::string_view path) const {
    while (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    // "/Menu/Play" has lost its leading slash by now and splits into "Menu" and "Play". A path of
    // one step leaves rest empty, and the object's own find then returns the object itself.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    std::vector<GameObject*> pending;
    // Pushed in reverse, so that the stack gives back the first root first; children are pushed
    // the same way below.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        pending.push_back(it->get());
    }
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        // Skipping an object here also skips its descendants, as they are not pushed.
        if (object->isDestroyed() || !object->activeSelf()) {
            continue;
        }
        if (object->name() == first) {
            // A matching name whose remaining steps fail does not end the search; it goes on with
            // the children and later objects.
            if (GameObject* found = object->find(rest)) {
                return found;
            }
        }
        for (auto it = object->children_.rbegin(); it != object->children_.rend(); ++it) {
            pending.push_back(it->get());
        }
    }
    return nullptr;
}

Camera* Scene::mainCamera() const {
    auto entry = registry.find(typeid(Camera));
    if (entry == registry.end()) {
        return nullptr;
    }
    for (Component* component : entry->second) {
        if (component->isActiveAndEnabled()) {
            return static_cast<Camera*>(component);
        }
    }
    return nullptr;
}

void Scene::registerComponent(Component& component, std::type_index type) {
    registry[type].push_back(&component);
    components.push_back(&component);
    pendingStart.push_back(&component);
    startsDue = true;
}

template <class Call>
void Scene::forEachLiveComponent(bool Component::*runs, Call call) {
    // Components added during the pass have not started and wait for the next one.
    const std::size_t count = components.size();
    // The call may add components and make the list reallocate, so it is walked by index.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (component->*runs && component->started && component->isActiveAndEnabled()) {
            call(*component);
        }
    }
}

void Scene::startPending() {
    if (!startsDue) {
        return;
    }
    // Cleared before the loop, so that a component coming alive during it asks for another pass.
    // If a hidden A is passed over and a later B shows it from start, A is already in waiting and
    // starts on the next call.
    startsDue = false;
    std::vector<Component*> waiting;
    // Starting may create components; they are started in this same pass.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Component* component = pendingStart[i];
        if (component->gameObject().isDestroyed()) {
            continue;
        }
        if (!component->live) {
            waiting.push_back(component);
            continue;
        }
        component->started = true;
        component->start();
        deliverHeldNotifications(*component);
    }
    pendingStart = std::move(waiting);
}

void Scene::deliverHeldNotifications(Component& component) {
    // The due notifications are moved out before any is delivered, since a delivery may change
    // heldNotifications.
    std::vector<std::function<void(Component&)>> due;
    std::erase_if(heldNotifications, [&](HeldNotification& held) {
        if (held.component != &component) {
            return false;
        }
        due.push_back(std::move(held.deliver));
        return true;
    });
    for (const auto& deliver : due) {
        // Checked before each delivery: an earlier one may have hidden or destroyed the object,
        // and the rest are then dropped.
        if (!component.gameObject().isDestroyed() && component.isActiveAndEnabled()) {
            deliver(component);
        }
    }
}

void Scene::notifyApplication(const std::function<void(Component&)>& notification) {
    // Components added while the notification is delivered do not receive it.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (component->gameObject().isDestroyed()) {
            continue;
        }
        // Hidden components that have not started also get the notification held for them; a
        // started one that is inactive now misses it.
        if (!component->started) {
            heldNotifications.push_back({component, notification});
        } else if (component->isActiveAndEnabled()) {
            notification(*component);
        }
    }
}

void Scene::fixedStep(double seconds) {
    time_.inFixedStep = true;
    time_.fixedDeltaTime_ = seconds;
    startPending();
    forEachLiveComponent(&Component::runsFixedUpdate, [](Component& c) { c.fixedUpdate(); });
    // Objects destroyed in fixedUpdate leave before the physics step, and those destroyed by
    // contact callbacks leave after it.
    flushDestroyed();
    physics_.step(seconds);
    dispatchContacts();
    flushDestroyed();
    // Advanced only at the end, so callbacks within the step see the time at which it began.
    time_.fixedTime_ += seconds;
    ++time_.physicsSteps;
    time_.inFixedStep = false;
}

void Scene::dispatchContacts() {
    const auto tell = [](Collider& own, Collider& other, bool trigger) {
        GameObject& object = own.gameObject();
        if (!object.hasContactListener()) {
            return;
        }
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            Component& component = object.component(i);
            // Asked again for each component, because the previous callback may have destroyed
            // either object. Both stay allocated until the flush that follows.
            if (own.gameObject().isDestroyed() || other.gameObject().isDestroyed()) {
                return;
            }
            if (component.started && component.isActiveAndEnabled()) {
                component.onContactStay(Contact{own, other, trigger});
            }
        }
    };
    // Both sides are told, each with its own collider first.
    for (const TouchingPair& pair : physics_.touchingPairs()) {
        const bool trigger = pair.first->isTrigger() || pair.second->isTrigger();
        tell(*pair.first, *pair.second, trigger);
        tell(*pair.second, *pair.first, trigger);
    }
}

void Scene::dispatchTap() {
    const PointerState& pointer = input_.pointer();
    const Camera* camera = mainCamera();
    if (!pointer.pressedThisFrame || pointer.pressTakenByUi || !camera) {
        return;
    }
    Collider* hit = physics_.topmostAt(camera->screenToWorld(pointer.position, screenSize_));
    if (!hit) {
        return;
    }
    GameObject& object = hit->gameObject();
    // Every started, active component of the object is told, until one of them destroys it.
    for (std::size_t i = 0; i < object.componentCount() && !object.isDestroyed(); ++i) {
        Component& component = object.component(i);
        if (component.started && component.isActiveAndEnabled()) {
            component.onTap();
        }
    }
}

void Scene::update() {
    forEachLiveComponent(&Component::runsUpdate, [](Component& c) { c.update(); });
}

void Scene::sendApplicationPause(bool paused) {
    notifyApplication([paused](Component& c) { c.onApplicationPause(paused); });
}

void Scene::sendApplicationFocus(bool focused) {
    notifyApplication([focused](Component& c) { c.onApplicationFocus(focused); });
}

void Scene::sendApplicationQuit() {
    notifyApplication([](Component& c) { c.onApplicationQuit(); });
}

// Works in three stages: run the callbacks, take the components out of the scene's lists, then
// detach and free the objects. The lists must be purged before the freeing, because the test for a
// leaving component reads its owner.
void Scene::flushDestroyed() {
    if (destroyQueue.empty()) {
        return;
    }
    std::vector<GameObject*> leaving;
    // onDestroy may destroy further objects; keep going until none is left.
    while (!destroyQueue.empty()) {
        std::vector<GameObject*> batch = std::move(destroyQueue);
        destroyQueue.clear();
        for (GameObject* top : batch) {
            std::vector<GameObject*> subtree;
            top->collectSubtree(subtree);
            for (GameObject* object : subtree) {
                // An object can be reached twice, as when a child is destroyed and then its
                // parent: both are queued, and the parent's subtree holds the child again. The
                // flag keeps its callbacks to one run.
                if (object->flushed) {
                    continue;
                }
                object->flushed = true;
                for (std::size_t i = 0; i < object->components_.size(); ++i) {
                    Component& component = *object->components_[i];
                    if (component.live) {
                        component.live = false;
                        component.onDisable();
                    }
                    if (component.awoken) {
                        component.onDestroy();
                    }
                }
            }
            leaving.push_back(top);
        }
    }
    const auto gone = [](const Component* c) { return c->gameObject().isDestroyed(); };
    std::erase_if(components, gone);
    std::erase_if(pendingStart, gone);
    std::erase_if(heldNotifications, [&](const HeldNotification& held) { return gone(held.component); });
    for (auto& [type, list] : registry) {
        std::erase_if(list, gone);
    }
    // Keeps the detached objects alive until the function ends, as later entries of leaving may
    // lie beneath them.
    std::vector<std::shared_ptr<GameObject>> released;
    for (GameObject* top : leaving) {
        std::vector<GameObject*> subtree;
        top->collectSubtree(subtree);
        for (GameObject* object : subtree) {
            physics_.release(*object);
        }
        // A child whose parent is leaving too is looked for in roots, not found there, and so
        // stays in its parent's list to be freed with it.
        auto& siblings = top->parent_ && !top->parent_->isDestroyed() ? top->parent_->children_ : roots;
        auto at = std::find_if(siblings.begin(), siblings.end(), [top](const auto& s) { return s.get() == top; });
        if (at != siblings.end()) {
            released.push_back(std::move(*at));
            siblings.erase(at);
        }
    }
    tasks_.dropTasksOfDestroyedOwners();
}
