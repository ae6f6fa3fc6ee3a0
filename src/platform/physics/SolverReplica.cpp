/*
 * Builds a second Box2D world from the bodies of a physics world and times its solver steps. The
 * constructor copies each body with its fixtures and remembers the kinematic pairs. For each step,
 * followMachines aims the kinematic copies at their originals' current poses, then step runs and
 * times the solver.
 */
#include "platform/physics/SolverReplica.h"

#include "platform/physics/KinematicDrive.h"
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <chrono>
#include <vector>

namespace {

// Carries over the motion state as well as the settings, so that a sleeping or disabled body
// starts out the same in the copy.
b2BodyDef definitionOf(const b2Body& body) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    def.linearVelocity = body.GetLinearVelocity();
    def.angularVelocity = body.GetAngularVelocity();
    def.linearDamping = body.GetLinearDamping();
    def.angularDamping = body.GetAngularDamping();
    def.allowSleep = body.IsSleepingAllowed();
    def.awake = body.IsAwake();
    def.fixedRotation = body.IsFixedRotation();
    def.bullet = body.IsBullet();
    def.enabled = body.IsEnabled();
    def.gravityScale = body.GetGravityScale();
    return def;
}

void copyFixtures(const b2Body& from, b2Body& to) {
    for (const b2Fixture* fixture = from.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef def;
        // Box2D clones the shape in CreateFixture, so the copy does not share the original's.
        def.shape = fixture->GetShape();
        def.friction = fixture->GetFriction();
        def.restitution = fixture->GetRestitution();
        def.restitutionThreshold = fixture->GetRestitutionThreshold();
        def.density = fixture->GetDensity();
        def.isSensor = fixture->IsSensor();
        def.filter = fixture->GetFilterData();
        to.CreateFixture(&def);
    }
    // This has to follow the fixtures, because creating one with density makes Box2D recompute the
    // body's mass and would overwrite the copied values. Only dynamic bodies take mass data.
    if (from.GetType() == b2_dynamicBody) {
        b2MassData mass;
        from.GetMassData(&mass);
        to.SetMassData(&mass);
    }
}

} // namespace

SolverReplica::SolverReplica(const PhysicsWorld& original)
    : world(std::make_unique<b2World>(original.world->GetGravity())) {
    // The solver lists bodies newest first: copy them oldest first, so that the lists match.
    std::vector<const b2Body*> bodies;
    for (const b2Body* body = original.world->GetBodyList(); body; body = body->GetNext()) {
        bodies.push_back(body);
    }
    for (auto body = bodies.rbegin(); body != bodies.rend(); ++body) {
        const b2BodyDef def = definitionOf(**body);
        b2Body* copy = world->CreateBody(&def);
        copyFixtures(**body, *copy);
        if ((*body)->GetType() == b2_kinematicBody) {
            machines.emplace_back(*body, copy);
        }
    }
}

// Defined here, where b2World is a complete type, as the unique_ptr needs in order to delete it.
SolverReplica::~SolverReplica() = default;

void SolverReplica::followMachines(double seconds) {
    for (const auto& [original, copy] : machines) {
        const b2Vec2 at = original->GetPosition();
        // driveKinematic's result tells whether the copy had to jump; each jump adds one to the
        // count.
        jumps += driveKinematic(*copy, {at.x, at.y}, original->GetAngle(), seconds) ? 1 : 0;
    }
}

void SolverReplica::step(double seconds) {
    const auto begun = std::chrono::steady_clock::now();
    // Uses PhysicsWorld's own iteration counts, so that both solvers do the same number of passes
    // per step.
    world->Step(static_cast<float>(seconds), PhysicsWorld::velocityIterations, PhysicsWorld::positionIterations);
    solverTime += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
}

std::size_t SolverReplica::contactCount() const { return static_cast<std::size_t>(world->GetContactCount()); }
