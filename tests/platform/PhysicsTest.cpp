/*
 * Checks the physics through small scenes built in code: resting bodies, area effectors, contact
 * callbacks, taps, layers, collider shapes and kinematic moves. Objects get colliders and bodies
 * as components. Time then runs through the loop in 1/60 s frames, or straight through the scene
 * in single 0.02 s steps where a test must know exactly what one step did. Results are read from
 * transforms, from physics queries or from what a Probe recorded. Gravity is on in a new scene, so
 * tests that look at other movement turn it off first.
 */
#include "Probe.h"

#include "platform/DelayedCallQueue.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/FrameLoop.h"
#include "platform/physics/AreaEffector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/content/SceneContent.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

struct Physics : testing::Test {
    Scene scene;
    DelayedCallQueue delayed;
    FrameLoop loop{scene, delayed};

    // Without a Rigidbody the box stays where it is put: it holds others up but does not fall. The
    // rotation is in degrees.
    GameObject& solidBox(Vector2 at, Vector2 size, float rotation = 0.0f) {
        GameObject& box = scene.createObject("Box");
        box.transform().setPosition({at.x, at.y, 0.0f});
        box.transform().setRotation(rotation);
        box.addComponent<BoxCollider>().setSize(size);
        return box;
    }

    // The Rigidbody makes it fall and be pushed, unlike the boxes above.
    GameObject& ball(Vector2 at, float radius) {
        GameObject& ball = scene.createObject("Ball");
        ball.transform().setPosition({at.x, at.y, 0.0f});
        ball.addComponent<Rigidbody>();
        ball.addComponent<CircleCollider>().setRadius(radius);
        return ball;
    }

    // Makes object a kinematic body with a unit box collider.
    static Rigidbody& kinematicBox(GameObject& object) {
        auto& body = object.addComponent<Rigidbody>();
        body.setBodyType(Rigidbody::BodyType::Kinematic);
        object.addComponent<BoxCollider>();
        return body;
    }

    // Rounds to whole frames of 1/60 s, so 0.1 gives 6 frames.
    void seconds(double s) { loop.step(static_cast<int>(std::lround(s * 60.0))); }
};

} // namespace

TEST_F(Physics, ABodyFallsAndComesToRestOnATiltedBox) {
    solidBox({0.0f, 0.0f}, {20.0f, 1.0f}, -9.0f);
    GameObject& crate = scene.createObject("Crate");
    crate.transform().setPosition({0.0f, 6.0f, 0.0f});
    auto& body = crate.addComponent<Rigidbody>();
    crate.addComponent<BoxCollider>().setSize({1.0f, 1.0f});

    seconds(0.5);
    EXPECT_LT(crate.transform().position().y, 5.0f); // it falls
    seconds(4.0);
    const Vector3 rest = crate.transform().position();
    // Friction 0.4 holds a box on a slope of tan(9 degrees) = 0.16: it lies flat on the surface,
    // its centre one unit (half the slab and half the box) from the slab's centre line.
    const float slope = 9.0f * std::numbers::pi_v<float> / 180.0f;
    // The slab is turned by -9 degrees, so its upward normal is (sin slope, cos slope), and this
    // sum is the distance from the slab's centre line along that normal.
    EXPECT_NEAR(rest.x * std::sin(slope) + rest.y * std::cos(slope), 1.0f, 0.05f);
    EXPECT_LT(std::fabs(rest.x), 5.0f);
    // The crate may have tumbled on landing, and any of its four sides may face down. The
    // remainder by 90 treats them alike: 81 degrees also gives -9.
    EXPECT_NEAR(std::remainder(crate.transform().rotation(), 90.0f), -9.0f, 0.5f);
    EXPECT_LT(body.velocity().length(), 0.01f);
    // Another second without movement shows that the crate is held by friction and not sliding
    // slowly.
    seconds(1.0);
    EXPECT_NEAR(crate.transform().position().x, rest.x, 1e-3f);
    EXPECT_NEAR(crate.transform().position().y, rest.y, 1e-3f);
}

TEST_F(Physics, AnAreaEffectorPushesBodiesOutOfItsAreaAlongItsAngle) {
    // How the area is turned, whether its angle is taken in world terms, and the way the body
    // should then go.
    struct Case {
        float objectRotation;
        bool globalAngle;
        Vector2 direction;
    };
    // The force angle is 0 in all cases. Measured from an object turned by 90 degrees it points
    // up; measured in world terms it points right whatever the rotation.
    for (const Case& c : {Case{0.0f, false, {1, 0}}, Case{90.0f, false, {0, 1}}, Case{90.0f, true, {1, 0}}}) {
        Scene local;
        FrameLoop frames(local, delayed);
        local.physics().setGravity({0.0f, 0.0f});
        GameObject& area = local.createObject("Area");
        area.transform().setRotation(c.objectRotation);
        auto& zone = area.addComponent<BoxCollider>();
        zone.setSize({4.0f, 4.0f});
        // Hands the collider to the effector: it marks out an area instead of a solid box.
        zone.setUsedByEffector(true);
        auto& effector = area.addComponent<AreaEffector>();
        effector.setForceAngle(0.0f);
        effector.setForceMagnitude(20.0f);
        effector.setUseGlobalAngle(c.globalAngle);
        GameObject& pushed = local.createObject("Pushed");
        pushed.addComponent<Rigidbody>();
        pushed.addComponent<CircleCollider>().setRadius(0.25f);

        frames.step(120);
        const Vector2 p = pushed.transform().position().xy();
        // The distance travelled along the expected direction. The area ends 2 units from its
        // centre and the ball's radius is 0.25, so beyond 2.5 the ball is wholly outside.
        EXPECT_GT(p.x * c.direction.x + p.y * c.direction.y, 2.5f) << c.objectRotation;
        // The cross product gives the drift to the side, which must stay at zero.
        EXPECT_NEAR(p.x * c.direction.y - p.y * c.direction.x, 0.0f, 1e-3f);
        // Outside the area nothing pushes any more: the body coasts at a steady speed.
        const Vector2 v = pushed.getComponent<Rigidbody>()->velocity();
        frames.step(30);
        EXPECT_NEAR(pushed.getComponent<Rigidbody>()->velocity().length(), v.length(), 1e-4f);
    }
}

TEST_F(Physics, AnEffectorLeavesLayersOutsideItsMaskAlone) {
    scene.physics().setGravity({0.0f, 0.0f});
    GameObject& area = scene.createObject("Area");
    auto& zone = area.addComponent<BoxCollider>();
    zone.setSize({4.0f, 4.0f});
    zone.setUsedByEffector(true);
    auto& effector = area.addComponent<AreaEffector>();
    effector.setForceMagnitude(20.0f);
    // The mask has one bit for each layer. This one names layer 1 alone, and the ball was not put
    // there.
    effector.setColliderMask(1u << 1);
    GameObject& ignored = ball({0.0f, 0.0f}, 0.25f);
    seconds(1.0);
    // An exact comparison works because nothing may act on the ball at all; even a tiny push would
    // fail it.
    EXPECT_EQ(ignored.transform().position().x, 0.0f);
}

TEST_F(Physics, ContactStayFiresEveryStepWhileTouchingAndADestroyInsideTakesEffectAfterTheStep) {
    GameObject& floor = solidBox({0.0f, -0.5f}, {10.0f, 1.0f});
    Probe& floorProbe = floor.addComponent<Probe>();
    // The floor's top is at y 0, so a ball of radius 0.5 centred at 0.499 overlaps it by 0.001 and
    // touches from the first step.
    GameObject& resting = ball({0.0f, 0.499f}, 0.5f);
    // After the object is destroyed the plain reference must not be used; this one can still be
    // asked whether its object is gone.
    ObjectRef<GameObject> restingRef = refTo(resting);
    // The steps below bypass the loop, so the components have to be started by hand first.
    scene.startPending();

    for (int step = 1; step <= 10; ++step) {
        scene.fixedStep(0.02);
        EXPECT_EQ(floorProbe.contacts, step);
    }
    std::size_t bodiesDuringCallback = 0;
    floorProbe.onContact = [&](Probe&, const Contact& contact) {
        EXPECT_EQ(&contact.other(), &resting);
        EXPECT_FALSE(contact.isTrigger);
        contact.other().destroy();
        // Taken after destroy and still inside the step: both bodies must be there, because the
        // solver is not finished with them. The floor counts as a body although it has no
        // Rigidbody.
        bodiesDuringCallback = scene.physics().bodyCount();
    };
    scene.fixedStep(0.02);
    EXPECT_EQ(bodiesDuringCallback, 2u);
    EXPECT_EQ(scene.physics().bodyCount(), 1u);
    EXPECT_TRUE(restingRef.isDestroyed());
    scene.fixedStep(0.02);
    // Ten steps and the one with the destroy make 11; with the ball gone this last step adds none.
    EXPECT_EQ(floorProbe.contacts, 11);
}

TEST_F(Physics, ContactStayReportsTriggerOverlapsToBothSides) {
    scene.physics().setGravity({0.0f, 0.0f});
    GameObject& sensor = solidBox({0.0f, 0.0f}, {2.0f, 2.0f});
    sensor.getComponent<BoxCollider>()->setTrigger(true);
    Probe& sensorProbe = sensor.addComponent<Probe>();
    // The sensor reaches from -1 to 1, so the ball lies inside it from the start.
    GameObject& visitor = ball({0.5f, 0.0f}, 0.25f);
    Probe& visitorProbe = visitor.addComponent<Probe>();
    bool sawTrigger = false;
    visitorProbe.onContact = [&](Probe&, const Contact& contact) { sawTrigger = contact.isTrigger; };
    seconds(0.1);
    EXPECT_GT(sensorProbe.contacts, 0);
    // Both sides are told of the same overlaps, so their counts must agree.
    EXPECT_EQ(sensorProbe.contacts, visitorProbe.contacts);
    EXPECT_TRUE(sawTrigger);
    EXPECT_EQ(visitor.transform().position().x, 0.5f); // a trigger does not push
}

TEST_F(Physics, ATapHitsTheTopmostColliderUnderThePoint) {
    GameObject& cameraObject = scene.createObject("Main Camera");
    // The size is half the visible height: 10 units over 100 pixels, or 0.1 units a pixel from the
    // centre at (50, 50).
    cameraObject.addComponent<Camera>().setOrthographicSize(5.0f);
    scene.setScreenSize({100.0f, 100.0f});
    ScriptedInput input;
    loop.setInputSource(&input);

    // Makes boxes that all lie over the same point, so depth and sorting alone decide who gets the
    // tap. solidBox places them at z 0, and the position is then set again to give the depth.
    const auto tappable = [&](float z, int order) -> Probe& {
        GameObject& object = solidBox({0.0f, 0.0f}, {2.0f, 2.0f});
        object.transform().setPosition({0.0f, 0.0f, z});
        object.addComponent<SpriteRenderer>().setSortingOrder(order);
        return object.addComponent<Probe>();
    };
    Probe& below = tappable(0.0f, 0);
    Probe& top = tappable(0.0f, 5);
    // It has the highest sorting order and still gets no tap, because its z of 1 puts it behind
    // the others: depth is compared before order.
    Probe& behind = tappable(1.0f, 9);
    Probe& alsoTopOrder = tappable(0.0f, 5); // same sorting: the one made first is drawn under
    GameObject& area = solidBox({0.0f, 0.0f}, {4.0f, 4.0f});
    area.transform().setPosition({0.0f, 0.0f, -5.0f});
    // Nearest of all by z, but a collider used by an effector is passed over by taps.
    area.getComponent<BoxCollider>()->setUsedByEffector(true);
    Probe& effectorArea = area.addComponent<Probe>();

    input.tap(1, {55.0f, 45.0f}); // world (0.5, -0.5)
    input.tap(3, {95.0f, 95.0f}); // world (4.5, 4.5): nothing there
    loop.step(5);
    EXPECT_EQ(alsoTopOrder.taps, 1);
    EXPECT_EQ(top.taps + below.taps + behind.taps + effectorArea.taps, 0);

    // An inactive object takes no taps, so the next one under it, with the same order of 5, gets
    // this one.
    alsoTopOrder.gameObject().SetActive(false);
    // Five frames, 0 to 4, have run; the next two are 5 and 6, so the tap falls in the second.
    input.tap(6, {50.0f, 50.0f});
    loop.step(2);
    EXPECT_EQ(top.taps, 1);
}

TEST_F(Physics, LayersThatDoNotCollidePassThroughEachOther) {
    // Layers are numbered by their place in the list, so "Default" is the 0 passed to make below.
    // The pair under ignoreCollisions switches off contact between the two.
    const char* layers = R"({"physics": {"layers": ["Default", "Ghost"], "ignoreCollisions": [["Default", "Ghost"]]}})";
    Scene layered(SceneContent::fromSources({{"layers.json", layers}}, ComponentRegistry::withPlatformComponents()));
    FrameLoop frames(layered, delayed);
    const auto make = [&](const char* name, Vector2 at, int layer) -> GameObject& {
        GameObject& object = layered.createObject(name);
        object.setLayer(layer);
        object.transform().setPosition({at.x, at.y, 0.0f});
        return object;
    };
    make("Floor", {0.0f, -0.5f}, 0).addComponent<BoxCollider>().setSize({10.0f, 1.0f});
    GameObject& solid = make("Solid", {-2.0f, 1.0f}, 0);
    solid.addComponent<Rigidbody>();
    solid.addComponent<CircleCollider>();
    GameObject& ghost = make("Ghost", {2.0f, 1.0f}, 0);
    ghost.addComponent<Rigidbody>();
    ghost.addComponent<CircleCollider>();
    // The layer changes after the collider was added, so the change must reach a collider that
    // already exists.
    ghost.setLayer(layered.physics().layerNamed("Ghost"));
    frames.step(60);
    // The floor's top is at y 0, so the ball rests with its centre one radius, 0.5, above it; the
    // ghost starts at the same height and falls through.
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(ghost.transform().position().y, -2.0f);
}

TEST_F(Physics, ColliderShapesFollowTheirOutlinesOffsetsAndScale) {
    struct Probe2 {
        Vector2 point;
        bool hit;
    };
    // An L: the notch at the upper right is empty.
    GameObject& ell = scene.createObject("Ell");
    // The outline is not convex, so filling the notch would make the last point below a hit.
    ell.addComponent<PolygonCollider>().setPath(0, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    for (const Probe2& p : {Probe2{{0.5f, 1.5f}, true}, Probe2{{1.5f, 0.5f}, true}, Probe2{{1.5f, 1.5f}, false}}) {
        EXPECT_EQ(scene.physics().topmostAt(p.point) != nullptr, p.hit) << p.point.x << "," << p.point.y;
    }
    // A horizontal capsule 4 by 2 around (10, 0): round ends, so its corners are empty.
    GameObject& pill = scene.createObject("Pill");
    auto& capsule = pill.addComponent<CapsuleCollider>();
    capsule.setSize({4.0f, 2.0f});
    capsule.setOffset({10.0f, 0.0f});
    // The capsule reaches from x 8 to 12, with round ends of radius 1 about x 9 and 11. The point
    // (11.9, 0.9) is 1.27 from (11, 0), so it lies in an empty corner although a plain 4 by 2 box
    // would hold it.
    EXPECT_NE(scene.physics().topmostAt({11.9f, 0.0f}), nullptr);
    EXPECT_EQ(scene.physics().topmostAt({11.9f, 0.9f}), nullptr);
    EXPECT_NE(scene.physics().topmostAt({10.0f, 0.9f}), nullptr);
    // A mirrored object mirrors its collider's offset; scaling it rebuilds the shape.
    pill.transform().setLocalScale({-2.0f, 1.0f, 1.0f});
    scene.fixedStep(0.02);
    // The offset of 10 times -2 gives a centre at -20. The width grows from 4 to 8, so the shape
    // now reaches to -24 and the point at -23.9 is inside.
    EXPECT_NE(scene.physics().topmostAt({-20.0f, 0.0f}), nullptr);
    EXPECT_NE(scene.physics().topmostAt({-23.9f, 0.0f}), nullptr);
    EXPECT_EQ(scene.physics().topmostAt({10.0f, 0.0f}), nullptr);
}

TEST_F(Physics, KinematicBodiesMoveToTheirTargetAndObjectsMovedByCodeTakeTheirBodyAlong) {
    scene.physics().setGravity({0.0f, 0.0f});
    GameObject& slider = scene.createObject("Slider");
    Rigidbody& body = kinematicBox(slider);
    body.movePosition({1.0f, 0.5f});
    scene.fixedStep(0.02);
    EXPECT_NEAR(slider.transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(slider.transform().position().y, 0.5f, 1e-4f);
    // The speed used to get there must not be left over, or the body would drift on in the next
    // step.
    EXPECT_EQ(body.velocity(), (Vector2{0.0f, 0.0f}));

    GameObject& wall = solidBox({5.0f, 0.0f}, {1.0f, 1.0f});
    // Moved through its transform, not through a body. After the next step the collider must be
    // found at the new place and no longer at the old one.
    wall.transform().setPosition({-5.0f, 3.0f, 0.0f});
    scene.fixedStep(0.02);
    EXPECT_NE(scene.physics().topmostAt({-5.0f, 3.0f}), nullptr);
    EXPECT_EQ(scene.physics().topmostAt({5.0f, 0.0f}), nullptr);
}

TEST_F(Physics, AKinematicBodyArrivesInOneStepHoweverFarItIsSent) {
    scene.physics().setGravity({0.0f, 0.0f});
    GameObject& slider = scene.createObject("Slider");
    Rigidbody& body = kinematicBox(slider);
    // Box2D's solver moves a body at most 2 units in a step; a fast stroke needs more.
    const Vector2 targets[] = {{1.5f, 0.0f}, {3.58f, 0.0f}, {3.58f, -6.0f}, {-20.0f, 1.0f}};
    for (const Vector2 target : targets) {
        SCOPED_TRACE(testing::Message() << "to " << target.x << ", " << target.y);
        body.movePosition(target);
        scene.fixedStep(0.02);
        EXPECT_NEAR(slider.transform().position().x, target.x, 1e-4f);
        EXPECT_NEAR(slider.transform().position().y, target.y, 1e-4f);
    }
}

TEST_F(Physics, AKinematicBodySentToAPoseSlidesAndTurnsThereTheShortWayAndJumpsOnlyBeyondAStepsReach) {
    scene.physics().setGravity({0.0f, 0.0f});
    GameObject& rotor = scene.createObject("Rotor");
    Rigidbody& body = kinematicBox(rotor);
    struct Case {
        Vector2 to;
        float degrees;
        std::uint64_t jumps;
    };
    // From 170 degrees, -170 is 20 degrees on; more than a quarter turn, or 2 units, in one step is a jump.
    const Case cases[] = {{{0.5f, 0.0f}, 170.0f, 1}, {{1.0f, 0.2f}, -170.0f, 0}, {{1.0f, 0.2f}, 90.0f, 1},
                          {{2.5f, 0.2f}, 100.0f, 0}, {{5.0f, 0.2f}, 100.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x << ", " << c.to.y << " at " << c.degrees);
        // The count runs on over all cases, so the difference is what belongs to this one.
        const std::uint64_t before = scene.physics().teleportCount();
        body.movePosition(c.to);
        body.moveRotation(c.degrees);
        scene.fixedStep(0.02);
        EXPECT_NEAR(rotor.transform().position().x, c.to.x, 1e-4f);
        EXPECT_NEAR(rotor.transform().position().y, c.to.y, 1e-4f);
        // Whole turns are taken out: a body reported at 190 degrees is where -170 sent it.
        EXPECT_NEAR(std::remainder(rotor.transform().rotation() - c.degrees, 360.0f), 0.0f, 1e-2f);
        EXPECT_EQ(scene.physics().teleportCount() - before, c.jumps);
        EXPECT_EQ(body.angularVelocity(), 0.0f) << "the body stops where it was sent";
    }
}

TEST_F(Physics, TheSameStartGivesTheSameMotion) {
    // Builds a new scene for each run, so nothing carries over from the first. The positions are
    // copied out because the scene and its objects end with the call.
    const auto run = [this] {
        Scene local;
        FrameLoop frames(local, delayed);
        GameObject& floor = local.createObject("Floor");
        floor.transform().setRotation(-9.0f);
        floor.addComponent<BoxCollider>().setSize({30.0f, 1.0f});
        std::vector<GameObject*> balls;
        for (int i = 0; i < 20; ++i) {
            GameObject& b = local.createObject("Ball");
            // The balls start apart, 0.5 units sideways and 1 unit up from one to the next, so
            // they land one after another and have time to roll and collide.
            b.transform().setPosition({-5.0f + 0.5f * static_cast<float>(i), 2.0f + static_cast<float>(i), 0.0f});
            b.addComponent<Rigidbody>();
            b.addComponent<CircleCollider>().setRadius(0.3f);
            balls.push_back(&b);
        }
        frames.step(180);
        std::vector<Vector3> positions;
        for (GameObject* b : balls) {
            positions.push_back(b->transform().position());
        }
        return positions;
    };
    // Exact equality, with no tolerance: a small difference in the order of the work would grow
    // through the collisions and show here.
    EXPECT_EQ(run(), run());
}
