/*
 * Ties scene objects to Box2D bodies and carries poses both ways around the solver. An object gets
 * one body record on first need, shared by its colliders and rigid body; it is static until a
 * rigid body attaches. A step pushes changed transforms in, applies effector forces, runs the
 * solver, then writes the moved poses back. Version numbers on the records tell outside transform
 * changes from the world's own writes. The point queries read the fixtures and map them back to
 * colliders through their user data.
 */
#include "platform/math/Pose2.h"
#include "platform/physics/PhysicsWorld.h"

#include "platform/math/Affine2.h"
#include "platform/physics/AreaEffector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/KinematicDrive.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Renderer.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <tuple>

// The Box2D body of one scene object.
struct PhysicsBody {
    GameObject* object = nullptr;
    b2Body* body = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::vector<Collider*> colliders;
    // The transform version the body last agreed with; a different one makes pushTransforms move
    // the body.
    std::uint64_t syncedVersion = 0;
    // NaN equals no scale, so the first transform change of a body not yet built for a scale goes
    // through a full rebuild.
    Vector2 builtScale{std::numeric_limits<float>::quiet_NaN(), 0.0f};
};

namespace {

// Polygons thinner than this would make Box2D substitute a unit box.
constexpr float minimumPolygonArea = 1e-5f;

b2Vec2 toB2(Vector2 v) { return {v.x, v.y}; }

// Relies on createFixtures having stored the collider's address in the fixture.
Collider* colliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

// Layer 3 gives category bit 8; a number outside the range is filtered as layer 0.
b2Filter filterFor(const PhysicsLayers& layers, int layer) {
    b2Filter filter;
    const bool known = layer >= 0 && layer < PhysicsLayers::maxLayers;
    filter.categoryBits = known ? static_cast<uint16>(1u << layer) : 1u;
    filter.maskBits = layers.mask(known ? layer : 0);
    return filter;
}

// The tolerance grows with scales above 1, so rounding from splitting a rotated matrix does not
// cause needless rebuilds; at scale 100 it is 0.0001.
bool sameScale(Vector2 a, Vector2 b) {
    const auto close = [](float x, float y) { return std::fabs(x - y) <= 1e-6f * std::max(1.0f, std::fabs(x)); };
    return close(a.x, b.x) && close(a.y, b.y);
}

// Filters out wrong corner counts, edges shorter than Box2D's slop, and clockwise or very thin
// outlines, whose signed area is negative or too small.
bool usablePolygon(const std::vector<Vector2>& points) {
    if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
        return false;
    }
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % points.size()];
        // Sums twice the signed area: a 2 by 1 rectangle gives 4, which is halved below.
        area += a.x * b.y - b.x * a.y;
        if ((b - a).length() < b2_linearSlop) {
            return false;
        }
    }
    return area * 0.5f > minimumPolygonArea;
}

void createFixtures(b2Body& body, Collider& collider, const std::vector<ColliderShape>& shapes, const b2Filter& filter,
                    std::vector<b2Fixture*>& out) {
    b2FixtureDef def;
    def.friction = collider.friction();
    def.restitution = collider.bounciness();
    def.density = collider.density();
    def.isSensor = collider.isTrigger() || collider.usedByEffector();
    def.filter = filter;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    for (const ColliderShape& shape : shapes) {
        if (shape.kind == ColliderShape::Kind::Circle) {
            if (shape.radius <= b2_linearSlop) {
                continue;
            }
            b2CircleShape circle;
            circle.m_p = toB2(shape.center);
            circle.m_radius = shape.radius;
            // CreateFixture clones the shape, so a local one is enough.
            def.shape = &circle;
            out.push_back(body.CreateFixture(&def));
        } else if (usablePolygon(shape.points)) {
            std::vector<b2Vec2> points;
            std::transform(shape.points.begin(), shape.points.end(), std::back_inserter(points), toB2);
            b2PolygonShape polygon;
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            def.shape = &polygon;
            out.push_back(body.CreateFixture(&def));
        }
    }
}

struct PointQuery : b2QueryCallback {
    b2Vec2 point;
    std::vector<Collider*> hits;
    bool ReportFixture(b2Fixture* fixture) override {
        Collider* collider = colliderOf(fixture);
        // The tree reports overlapping boxes, so the exact test decides; a collider with several
        // fixtures under the point is listed once.
        if (fixture->TestPoint(point) && std::find(hits.begin(), hits.end(), collider) == hits.end()) {
            hits.push_back(collider);
        }
        return true;
    }
};

} // namespace

PhysicsWorld::PhysicsWorld(PhysicsLayers layers)
    : layers_(std::move(layers)), world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {}

PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vector2 gravity) { world->SetGravity(toB2(gravity)); }

PhysicsBody* PhysicsWorld::existingBody(const GameObject& object) const { return object.body; }

// Records are held by pointer, so the address kept in the object and in Box2D stays valid while
// the list grows.
PhysicsBody& PhysicsWorld::bodyFor(GameObject& object) {
    if (object.body) {
        return *object.body;
    }
    auto record = std::make_unique<PhysicsBody>();
    record->object = &object;
    const Pose2 pose = Pose2::fromAffine(object.transform().worldMatrix());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toB2(pose.position);
    def.angle = pose.angleRadians;
    def.userData.pointer = reinterpret_cast<uintptr_t>(record.get());
    record->body = world->CreateBody(&def);
    record->syncedVersion = object.transform().version();
    object.body = record.get();
    bodies.push_back(std::move(record));
    return *object.body;
}

// Adding a collider twice keeps one entry but still rebuilds; the rebuild covers the object's
// other colliders too.
void PhysicsWorld::addCollider(Collider& collider) {
    PhysicsBody& record = bodyFor(collider.gameObject());
    if (std::find(record.colliders.begin(), record.colliders.end(), &collider) == record.colliders.end()) {
        record.colliders.push_back(&collider);
    }
    collider.attached = true;
    rebuildFixtures(record);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    PhysicsBody* record = existingBody(collider.gameObject());
    // Disable and destroy can both end up here; the second call stops at this check.
    if (!collider.attached || !record) {
        return;
    }
    for (b2Fixture* fixture : collider.fixtures) {
        record->body->DestroyFixture(fixture);
    }
    collider.fixtures.clear();
    collider.attached = false;
    std::erase(record->colliders, &collider);
    updateMass(*record);
}

void PhysicsWorld::attachRigidbody(Rigidbody& rigidbody) {
    PhysicsBody& record = bodyFor(rigidbody.gameObject());
    record.rigidbody = &rigidbody;
    rigidbody.body = record.body;
    rigidbody.apply();
    // Comes after apply, since a body that is not yet dynamic would be skipped.
    updateMass(record);
    record.body->SetEnabled(true);
}

void PhysicsWorld::detachRigidbody(Rigidbody& rigidbody) {
    PhysicsBody* record = existingBody(rigidbody.gameObject());
    // A rigid body that is not the record's current one must not turn the body static.
    if (!record || record->rigidbody != &rigidbody) {
        return;
    }
    record->rigidbody = nullptr;
    rigidbody.body = nullptr;
    record->body->SetType(b2_staticBody);
}

void PhysicsWorld::addEffector(AreaEffector& effector) {
    if (std::find(effectors.begin(), effectors.end(), &effector) == effectors.end()) {
        effectors.push_back(&effector);
    }
}

void PhysicsWorld::removeEffector(AreaEffector& effector) { std::erase(effectors, &effector); }

void PhysicsWorld::rebuild(GameObject& object) {
    if (PhysicsBody* record = existingBody(object)) {
        rebuildFixtures(*record);
    }
}

void PhysicsWorld::rebuildFixtures(PhysicsBody& record) {
    const Transform& transform = record.object->transform();
    const Pose2 pose = Pose2::fromAffine(transform.worldMatrix());
    // Pose, version and scale are recorded together, so the next push finds nothing left to do.
    teleport(*record.body, pose);
    record.syncedVersion = transform.version();
    record.builtScale = pose.scale;
    const b2Filter filter = filterFor(layers_, record.object->layer());
    for (Collider* collider : record.colliders) {
        for (b2Fixture* fixture : collider->fixtures) {
            record.body->DestroyFixture(fixture);
        }
        collider->fixtures.clear();
        createFixtures(*record.body, *collider, collider->shapes(pose.scale), filter, collider->fixtures);
    }
    updateMass(record);
}

// Box2D derives mass from density and area; this rescales it to the rigid body's mass. Inertia
// follows in proportion: a derived 2 and a wanted 6 triple it, and the mass centre stays.
void PhysicsWorld::updateMass(PhysicsBody& record) {
    if (!record.rigidbody || record.body->GetType() != b2_dynamicBody) {
        return;
    }
    record.body->ResetMassData();
    b2MassData mass;
    record.body->GetMassData(&mass);
    const float wanted = record.rigidbody->mass();
    if (mass.mass > 0.0f && wanted > 0.0f) {
        mass.I *= wanted / mass.mass;
        mass.mass = wanted;
        record.body->SetMassData(&mass);
    }
}

// A layer change swaps the filters in place, so the fixtures themselves are kept.
void PhysicsWorld::refilter(GameObject& object) {
    PhysicsBody* record = existingBody(object);
    if (!record) {
        return;
    }
    const b2Filter filter = filterFor(layers_, object.layer());
    for (Collider* collider : record->colliders) {
        for (b2Fixture* fixture : collider->fixtures) {
            fixture->SetFilterData(filter);
        }
    }
}

void PhysicsWorld::release(GameObject& object) {
    PhysicsBody* record = existingBody(object);
    if (!record) {
        return;
    }
    // DestroyBody below frees the fixtures, so the colliders just drop their pointers.
    for (Collider* collider : record->colliders) {
        collider->fixtures.clear();
        collider->attached = false;
    }
    if (record->rigidbody) {
        record->rigidbody->body = nullptr;
    }
    effectors.erase(std::remove_if(effectors.begin(), effectors.end(),
                                   [&object](const AreaEffector* e) { return &e->gameObject() == &object; }),
                    effectors.end());
    world->DestroyBody(record->body);
    object.body = nullptr;
    // Frees the record, so it comes last, after the uses of its body pointer.
    std::erase_if(bodies, [record](const auto& b) { return b.get() == record; });
}

void PhysicsWorld::step(double seconds) {
    if (seconds <= 0.0) {
        return;
    }
    // The order matters: transforms set by the scene must reach the bodies before forces and the
    // solver, and results are read back afterwards.
    pushTransforms(seconds);
    applyEffectors();
    const auto begun = std::chrono::steady_clock::now();
    world->Step(static_cast<float>(seconds), velocityIterations, positionIterations);
    solverTime += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    pullTransforms();
}

// Runs the bare solver: transforms, effectors and the solver timer are left alone.
void PhysicsWorld::solverStep(double seconds) {
    world->Step(static_cast<float>(seconds), velocityIterations, positionIterations);
}

void PhysicsWorld::pushTransforms(double seconds) {
    for (auto& record : bodies) {
        const Transform& transform = record->object->transform();
        if (record->object->isDestroyed()) {
            continue;
        }
        if (transform.version() != record->syncedVersion) {
            const Pose2 pose = Pose2::fromAffine(transform.worldMatrix());
            // Fixtures have scale baked in but not pose, so a change of scale needs new ones while
            // a move needs just a teleport.
            if (!sameScale(pose.scale, record->builtScale)) {
                rebuildFixtures(*record);
            } else {
                teleport(*record->body, pose);
                record->syncedVersion = transform.version();
            }
        }
        Rigidbody* rigidbody = record->rigidbody;
        // Runs after the sync so that the drive starts from the pose just pushed.
        if (rigidbody && driven(*rigidbody) && record->body->GetType() == b2_kinematicBody) {
            drive(*record->body, *rigidbody, seconds);
        }
    }
}

bool PhysicsWorld::driven(const Rigidbody& rigidbody) { return rigidbody.moveTarget || rigidbody.turnTarget; }

void PhysicsWorld::drive(b2Body& body, const Rigidbody& rigidbody, double seconds) {
    const b2Vec2 at = body.GetPosition();
    // A missing target holds the current value, so a move alone does not turn the body.
    const Vector2 target = rigidbody.moveTarget.value_or(Vector2{at.x, at.y});
    const float angle = rigidbody.turnTarget ? *rigidbody.turnTarget * b2_pi / 180.0f : body.GetAngle();
    teleports += driveKinematic(body, target, angle, seconds) ? 1 : 0;
}

void PhysicsWorld::teleport(b2Body& body, const Pose2& pose) {
    body.SetTransform(toB2(pose.position), pose.angleRadians);
    ++teleports;
}

// Counts pairs whose broad-phase boxes overlap, touching or not.
std::size_t PhysicsWorld::contactCount() const { return static_cast<std::size_t>(world->GetContactCount()); }

void PhysicsWorld::applyEffectors() {
    std::vector<b2Body*> pushed;
    for (AreaEffector* effector : effectors) {
        PhysicsBody* record = existingBody(effector->gameObject());
        if (!record || !effector->isActiveAndEnabled()) {
            continue;
        }
        const AreaEffector::Force force = effector->worldForce();
        pushed.clear();
        // Contacts date from the previous solver step, so a body that enters the area is pushed
        // from the following step on.
        for (b2ContactEdge* edge = record->body->GetContactList(); edge; edge = edge->next) {
            b2Contact* contact = edge->contact;
            const bool ownIsA = contact->GetFixtureA()->GetBody() == record->body;
            const Collider* own = colliderOf(ownIsA ? contact->GetFixtureA() : contact->GetFixtureB());
            const Collider* other = colliderOf(ownIsA ? contact->GetFixtureB() : contact->GetFixtureA());
            b2Body* target = edge->other;
            // A body touching through several fixtures is pushed once per effector. Mask 5 pushes
            // layers 0 and 2 but not layer 1.
            if (!contact->IsTouching() || !own->usedByEffector() || target->GetType() != b2_dynamicBody ||
                other->gameObject().isDestroyed() || !((effector->colliderMask() >> other->gameObject().layer()) & 1u) ||
                std::find(pushed.begin(), pushed.end(), target) != pushed.end()) {
                continue;
            }
            pushed.push_back(target);
            target->ApplyForceToCenter({force.x, force.y}, true);
        }
    }
}

void PhysicsWorld::pullTransforms() {
    for (auto& record : bodies) {
        Rigidbody* rigidbody = record->rigidbody;
        b2Body* body = record->body;
        if (!rigidbody || body->GetType() == b2_staticBody || !body->IsEnabled() || record->object->isDestroyed()) {
            continue;
        }
        // A target lasts for one step: the velocity that carried the body there is cleared so it
        // does not coast on. This precedes the sleep check so that targets are dropped either way.
        if (driven(*rigidbody)) {
            body->SetLinearVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
            rigidbody->moveTarget.reset();
            rigidbody->turnTarget.reset();
        }
        if (!body->IsAwake()) {
            continue;
        }
        Transform& transform = record->object->transform();
        const b2Vec2 p = body->GetPosition();
        // With rotation fixed, the body's angle is not written back, and the depth is carried over
        // since the solver has none.
        if (rigidbody->fixedRotation()) {
            transform.setPosition({p.x, p.y, transform.position().z});
        } else {
            transform.setPlacement({p.x, p.y}, body->GetAngle() * 180.0f / b2_pi);
        }
        // Marks the write as the world's own; otherwise the next push would teleport the body to
        // where it already is.
        record->syncedVersion = transform.version();
    }
}

// A pair can appear more than once, as a contact belongs to two fixtures: a capsule lying on a box
// may touch with three pieces. Sensors are included.
std::vector<TouchingPair> PhysicsWorld::touchingPairs() const {
    std::vector<TouchingPair> pairs;
    pairs.reserve(static_cast<std::size_t>(world->GetContactCount()));
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching() && contact->IsEnabled()) {
            pairs.emplace_back(colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()));
        }
    }
    return pairs;
}

std::vector<Collider*> PhysicsWorld::collidersAt(Vector2 point) const {
    PointQuery query;
    query.point = toB2(point);
    const float reach = 1e-3f;
    b2AABB box;
    box.lowerBound = {point.x - reach, point.y - reach};
    box.upperBound = {point.x + reach, point.y + reach};
    world->QueryAABB(&query, box);
    std::vector<Collider*> hits;
    for (Collider* collider : query.hits) {
        const GameObject& object = collider->gameObject();
        if (!object.isDestroyed() && object.activeInHierarchy() && !collider->usedByEffector()) {
            hits.push_back(collider);
        }
    }
    // The greater key is in front: smaller z wins (-1 beats -5), then sorting layer, sorting order
    // and the higher id. Objects without a renderer count as layer 0, order 0.
    const auto key = [](const Collider* collider) {
        const GameObject& object = collider->gameObject();
        const Renderer* renderer = object.getComponent<Renderer>();
        return std::make_tuple(-object.transform().position().z, renderer ? renderer->sortingLayer() : 0,
                               renderer ? renderer->sortingOrder() : 0, object.id());
    };
    // Colliders of one object share a key and keep their query order.
    std::stable_sort(hits.begin(), hits.end(), [&key](const Collider* a, const Collider* b) { return key(a) > key(b); });
    return hits;
}

Collider* PhysicsWorld::topmostAt(Vector2 point) const {
    const std::vector<Collider*> hits = collidersAt(point);
    return hits.empty() ? nullptr : hits.front();
}
