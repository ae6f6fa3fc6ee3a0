#pragma once

#include "platform/math/Vector2.h"
#include "platform/physics/PhysicsLayers.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class AreaEffector;
class b2Body;
class b2World;
struct Pose2;
class Collider;
class GameObject;
class Rigidbody;
struct PhysicsBody;

// Two colliders that touched during the last physics step.
using TouchingPair = std::pair<Collider*, Collider*>;

// The 2D physics of a scene: one body per object that has colliders or a rigid body, named
// layers with their collision matrix, gravity and area effectors. Bodies follow their
// objects' transforms before each step and write their motion back after it.
class PhysicsWorld {
public:
    explicit PhysicsWorld(PhysicsLayers layers = {});
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // World units per second squared.
    Vector2 gravity() const;
    void setGravity(Vector2 gravity);
    const PhysicsLayers& layers() const { return layers_; }
    // The number of the named layer, or -1.
    int layerNamed(std::string_view name) const { return layers_.index(name); }

    // Advances the world: effector forces, then the solver; never calls game code.
    void step(double seconds);
    // Only the solver's step of the bodies as they stand: no transform sync, no effectors.
    // For measuring what the rest of a step costs beside it.
    void solverStep(double seconds);
    // Wall-clock seconds the solver's own steps have taken so far, within step.
    double solverSeconds() const { return solverTime; }
    // Collider pairs touching after the last step, solid or trigger, in a stable order.
    std::vector<TouchingPair> touchingPairs() const;
    // Tappable colliders (effector areas excluded) containing the world point, topmost first:
    // nearest the camera, then drawn last, then made last.
    std::vector<Collider*> collidersAt(Vector2 point) const;
    Collider* topmostAt(Vector2 point) const;
    std::size_t bodyCount() const { return bodies.size(); }
    // The solver's contacts: pairs of fixtures whose bounds overlap, touching or not.
    std::size_t contactCount() const;
    // Bodies put in place by hand rather than moved by the solver, so far.
    std::uint64_t teleportCount() const { return teleports; }

private:
    static constexpr int velocityIterations = 8;
    static constexpr int positionIterations = 3;

    friend class AreaEffector;
    friend class Collider;
    friend class GameObject;
    friend class Rigidbody;
    friend class Scene;
    friend class SolverReplica;

    PhysicsBody& bodyFor(GameObject& object);
    PhysicsBody* existingBody(const GameObject& object) const;
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void attachRigidbody(Rigidbody& rigidbody);
    void detachRigidbody(Rigidbody& rigidbody);
    void addEffector(AreaEffector& effector);
    void removeEffector(AreaEffector& effector);
    // Remakes the object's fixtures, after a change of shape, material or scale.
    void rebuild(GameObject& object);
    void refilter(GameObject& object);
    // Forgets the object's body; called once the object has left the scene.
    void release(GameObject& object);

    void rebuildFixtures(PhysicsBody& body);
    void updateMass(PhysicsBody& body);
    void pushTransforms(double seconds);
    void applyEffectors();
    void pullTransforms();
    // The rigid body was sent somewhere for the coming step.
    static bool driven(const Rigidbody& rigidbody);
    // Sets a kinematic body moving to the pose its rigid body was sent to.
    void drive(b2Body& body, const Rigidbody& rigidbody, double seconds);
    void teleport(b2Body& body, const Pose2& pose);

    PhysicsLayers layers_;
    std::unique_ptr<b2World> world;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::vector<AreaEffector*> effectors;
    double solverTime = 0.0;
    std::uint64_t teleports = 0;
};
