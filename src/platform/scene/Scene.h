#pragma once

#include "platform/input/Input.h"
#include "platform/loop/FrameTiming.h"
#include "platform/loop/GameTime.h"
#include "platform/loop/TaskRunner.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

class Camera;
class SceneContent;
struct TemplateNode;

// The live scene: its objects, the physics world, pointer input, timed tasks and the clocks.
// A FrameLoop drives its phases; components reach everything here through scene().
class Scene {
public:
    // content supplies templates and physics layers; without it the scene has neither.
    explicit Scene(std::shared_ptr<const SceneContent> content = nullptr);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A new object built from the named template, under parent if given. An unknown name
    // writes a console line and gives null.
    GameObject* instantiate(std::string_view templateName, GameObject* parent = nullptr);
    bool hasTemplate(std::string_view templateName) const;

    // The first active object named by the path's first step (searched depth first over
    // the whole scene), then down the path's child steps; null when nothing matches.
    GameObject* find(std::string_view path) const;
    std::size_t rootCount() const { return roots.size(); }
    GameObject& root(std::size_t index) const { return *roots.at(index); }

    // Components of exactly type T on live active objects, in creation order.
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> found;
        auto entry = registry.find(typeid(T));
        if (entry == registry.end()) {
            return found;
        }
        for (Component* component : entry->second) {
            const GameObject& object = component->gameObject();
            if (!object.isDestroyed() && object.activeInHierarchy()) {
                found.push_back(static_cast<T*>(component));
            }
        }
        return found;
    }
    // The first enabled camera on an active object, or null.
    Camera* mainCamera() const;

    PhysicsWorld& physics() { return physics_; }
    const PhysicsWorld& physics() const { return physics_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    TaskRunner& tasks() { return tasks_; }
    // The canvases' layout passes and their share of the pointer.
    UiSystem& ui() { return ui_; }
    const UiSystem& ui() const { return ui_; }
    const GameTime& time() const { return time_; }
    // Frame rate, vertical sync and physics stepping of the loop that drives this scene.
    FrameTiming& timing() { return timing_; }
    const FrameTiming& timing() const { return timing_; }
    // The screen in pixels.
    Vector2 screenSize() const { return screenSize_; }
    void setScreenSize(Vector2 size) { screenSize_ = size; }
    const SceneContent* content() const { return content_.get(); }

    // Frame phases, in the order a FrameLoop runs them.
    // Starts every component that is live and has not started yet.
    void startPending();
    // One physics step: fixedUpdate, the world's step, contact-stay notifications.
    void fixedStep(double seconds);
    // Tells the topmost collider's object under a pointer press of this frame, unless the
    // user interface took the press.
    void dispatchTap();
    void update();
    // Removes the objects destroyed so far.
    void flushDestroyed();
    // Application notifications reach every started, active component now; a component that
    // has not started yet receives them, in order, right after its start.
    void sendApplicationPause(bool paused);
    void sendApplicationFocus(bool focused);
    void sendApplicationQuit();

private:
    friend class FrameLoop;
    friend class GameObject;

    void registerComponent(Component& component, std::type_index type);
    void dispatchContacts();
    GameObject& build(const TemplateNode& node, GameObject* parent);
    template <class Call>
    void forEachLiveComponent(bool Component::*runs, Call call);
    void notifyApplication(const std::function<void(Component&)>& notification);
    void deliverHeldNotifications(Component& component);

    // A notification that arrived before its component started.
    struct HeldNotification {
        Component* component;
        std::function<void(Component&)> deliver;
    };

    std::shared_ptr<const SceneContent> content_;
    PhysicsWorld physics_;
    Input input_;
    TaskRunner tasks_;
    UiSystem ui_{*this};
    GameTime time_;
    FrameTiming timing_;
    Vector2 screenSize_{540.0f, 960.0f};
    std::vector<std::shared_ptr<GameObject>> roots;
    std::unordered_map<std::type_index, std::vector<Component*>> registry;
    std::vector<Component*> components;
    std::vector<Component*> pendingStart;
    // Whether a component has been added or has come alive since pendingStart was last looked
    // through: until then the hidden ones waiting there cannot start.
    bool startsDue = false;
    std::vector<HeldNotification> heldNotifications;
    std::vector<GameObject*> destroyQueue;
    int building = 0;
    std::uint64_t nextId = 1;
};
