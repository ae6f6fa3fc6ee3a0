/*
 * Keeps the object tree and turns changes in it into component callbacks. Attaching a component,
 * switching the active flag and moving to another parent all end in refreshComponent, which
 * compares the state a component should have with its live flag and reports the difference.
 * Destruction only marks the subtree and queues its top here; Scene::flushDestroyed runs the
 * callbacks and frees the objects later.
 */
#include "platform/scene/GameObject.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"

#include <algorithm>

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t id)
    : scene_(scene), name_(std::move(name)), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setParent(GameObject* newParent) {
    if (newParent == parent_) {
        return;
    }
    for (GameObject* up = newParent; up; up = up->parent_) {
        if (up == this) {
            return; // an object cannot move under its own child
        }
    }
    // Holds the object through the move: the erase below drops the shared pointer in the old
    // sibling list, which may be the last one.
    std::shared_ptr<GameObject> self = shared_from_this();
    auto& oldSiblings = parent_ ? parent_->children_ : scene_.roots;
    std::erase(oldSiblings, self);
    parent_ = newParent;
    (newParent ? newParent->children_ : scene_.roots).push_back(self);
    transform_.changed();
    // The new ancestors may be hidden where the old ones were shown, or the reverse, so the whole
    // subtree is checked again.
    refreshSubtree();
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* current = this;
    // "Image//Button" takes the steps "Image", an empty one that is skipped, then "Button". An
    // empty path gives this object itself.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) {
            continue;
        }
        auto found = std::find_if(current->children_.begin(), current->children_.end(),
                                  [&](const auto& c) { return !c->destroyed_ && c->name_ == step; });
        if (found == current->children_.end()) {
            return nullptr;
        }
        current = found->get();
    }
    return const_cast<GameObject*>(current);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->active_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    refreshSubtree();
}

void GameObject::setLayer(int layer) {
    if (layer_ == layer) {
        return;
    }
    layer_ = layer;
    scene_.physics().refilter(*this);
}

void GameObject::destroy() {
    if (destroyed_) {
        return;
    }
    markDestroyed();
    // Only the top is queued; flushDestroyed gathers the rest of the subtree from it.
    scene_.destroyQueue.push_back(this);
}

void GameObject::markDestroyed() {
    destroyed_ = true;
    for (auto& child : children_) {
        child->markDestroyed();
    }
}

void GameObject::collectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (auto& child : children_) {
        child->collectSubtree(out);
    }
}

void GameObject::attach(std::unique_ptr<Component> component, std::type_index type) {
    component->owner = this;
    contactListener = contactListener || component->listensToContacts();
    Component& added = *component;
    components_.push_back(std::move(component));
    // A remembered null could be wrong now that there is one more component.
    lookups.clear();
    scene_.registerComponent(added, type);
    // Comes last because awake may run in here, and by then the component must have its owner and
    // be in the lists.
    refreshComponent(added);
}

void GameObject::refreshComponent(Component& component) {
    // While a template is being built nothing is told; instantiate refreshes the finished subtree
    // instead.
    if (scene_.building > 0 || destroyed_) {
        return;
    }
    if (!component.awoken && activeInHierarchy()) {
        component.awoken = true;
        component.awake();
    }
    // Worked out after awake, which may itself have hidden the object or disabled the component.
    const bool wanted = component.awoken && component.isActiveAndEnabled();
    if (wanted == component.live) {
        return;
    }
    // Set before the callback, so that a refresh caused from inside it does not repeat it.
    component.live = wanted;
    if (wanted) {
        scene_.startsDue = true;
        component.onEnable();
    } else {
        component.onDisable();
    }
}

void GameObject::refreshSubtree() {
    // Components may add components or children while being told; walk by index.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        refreshComponent(*components_[i]);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->refreshSubtree();
    }
}

std::optional<Rect> GameObject::renderedBounds() const {
    if (const Renderer* renderer = getComponent<Renderer>()) {
        return renderer->bounds();
    }
    std::optional<Rect> bounds;
    for (const Collider* collider : getComponents<Collider>()) {
        const Rect shape = collider->bounds();
        bounds = bounds ? bounds->united(shape) : shape;
    }
    return bounds;
}
