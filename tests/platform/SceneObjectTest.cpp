/*
 * Pins down how scene objects behave over their life: lookup, activation, destruction, transforms,
 * bounds and application events. The tests change a Scene directly and then step a FrameLoop,
 * because start, update and the final removal of destroyed objects happen only in a step. Probe's
 * list of calls shows which hooks ran and in what order, and many checks compare its state before
 * and after a step.
 */
#include "Probe.h"

#include "platform/DelayedCallQueue.h"
#include "platform/loop/FrameLoop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Turning by 90 degrees goes through float sines and cosines that are not exactly 0 or 1, so
// results are compared within this margin.
constexpr float tolerance = 1e-4f;

// Each test gets its own fresh instance. The loop is built from the scene and the queue, so it
// must be declared after them: members are built in this order and destroyed in reverse.
struct SceneObjects : testing::Test {
    Scene scene;
    DelayedCallQueue delayed;
    FrameLoop loop{scene, delayed};
};

void expectRect(const Rect& r, Vector2 min, Vector2 max) {
    EXPECT_NEAR(r.min.x, min.x, tolerance);
    EXPECT_NEAR(r.min.y, min.y, tolerance);
    EXPECT_NEAR(r.max.x, max.x, tolerance);
    EXPECT_NEAR(r.max.y, max.y, tolerance);
}

} // namespace

// A path given to an object starts below that object, while a path given to the scene starts with
// the name of a root.
TEST_F(SceneObjects, ChildPathsFindTheFirstMatchAtEachStepInOrder) {
    GameObject& panel = scene.createObject("Panel");
    GameObject& image = scene.createObject("Image", &panel);
    GameObject& button = scene.createObject("Button", &image);
    GameObject& text = scene.createObject("TextCash", &button);
    scene.createObject("Button", &image); // a second one with the same name comes later
    scene.createObject("Other", &panel);

    EXPECT_EQ(panel.find("Image/Button/TextCash"), &text);
    EXPECT_EQ(scene.find("Panel/Image/Button/TextCash"), &text);
    // A bare name is found at any depth; TextCash lies three levels below the root.
    EXPECT_EQ(scene.find("TextCash"), &text);
    EXPECT_EQ(panel.find("Image/Missing"), nullptr);
    ASSERT_EQ(image.childCount(), 2u);
    EXPECT_EQ(&image.child(0), &button);
    EXPECT_EQ(panel.child(1).name(), "Other");

    // A hidden object is still found along a child path, but not by a scene-wide search.
    image.SetActive(false);
    EXPECT_EQ(panel.find("Image/Button/TextCash"), &text);
    EXPECT_EQ(scene.find("TextCash"), nullptr);
}

TEST_F(SceneObjects, HidingAnObjectDisablesItsSubtreeAndStopsUpdates) {
    GameObject& parent = scene.createObject("Parent");
    GameObject& child = scene.createObject("Child", &parent);
    Probe& probe = child.addComponent<Probe>();
    loop.step(1);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"awake", "enable", "start", "update"}));

    probe.calls.clear();
    parent.SetActive(false);
    loop.step(2);
    // Hiding the parent leaves the child's own flag alone: activeSelf stays true and only
    // activeInHierarchy turns false. That is how showing the parent again can restore the child as
    // it was.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    // One disable and no update, although two frames have passed.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"disable"}));

    parent.SetActive(true);
    loop.step(1);
    // Start is not repeated: it runs once for a component, while enable runs again each time the
    // object is shown.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"disable", "enable", "update"}));
}

TEST_F(SceneObjects, AnObjectMadeHiddenAwakesAndStartsOnlyOnceShown) {
    GameObject& object = scene.createObject("Late");
    // Must come before addComponent: on a visible object, awake and enable would run as soon as
    // the component is added.
    object.SetActive(false);
    Probe& probe = object.addComponent<Probe>();
    loop.step(1);
    EXPECT_TRUE(probe.calls.empty());
    object.SetActive(true);
    loop.step(1);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"awake", "enable", "start", "update"}));
}

TEST_F(SceneObjects, DestructionIsDeferredAndHeldReferencesAnswerWhetherDestroyed) {
    GameObject& ball = scene.createObject("Ball");
    GameObject& part = scene.createObject("Part", &ball);
    Probe& probe = ball.addComponent<Probe>();
    ObjectRef<GameObject> ballRef = refTo(ball);
    ObjectRef<GameObject> partRef = refTo(part);
    ObjectRef<Probe> probeRef = refTo(probe);
    // Never pointed at anything. It must not count as destroyed, so that an unset reference and a
    // lost object can be told apart.
    ObjectRef<GameObject> never;
    loop.step(1);

    // Kept in a local variable because the probe is gone after the next step and its own members
    // may no longer be read.
    int updatesAfterDestroy = 0;
    probe.onUpdate = [&](Probe& self) {
        ++updatesAfterDestroy;
        // Destroys the object from inside its own update, so the memory has to outlive this call;
        // the removal waits until the frame's updates are over.
        self.gameObject().destroy();
    };
    loop.step(1);
    EXPECT_EQ(updatesAfterDestroy, 1);
    EXPECT_TRUE(ballRef.isDestroyed());
    // The child goes with its parent, and the component with its object, though neither was
    // destroyed by name.
    EXPECT_TRUE(partRef.isDestroyed());
    EXPECT_TRUE(probeRef.isDestroyed());
    EXPECT_EQ(ballRef.get(), nullptr);
    EXPECT_FALSE(never.isDestroyed());
    EXPECT_EQ(scene.rootCount(), 0u);
    loop.step(1);
    EXPECT_EQ(updatesAfterDestroy, 1);
}

TEST_F(SceneObjects, ADestroyedObjectStaysReadableUntilTheFrameEnds) {
    GameObject& ball = scene.createObject("Ball");
    ball.transform().setPosition({3.0f, 4.0f, 0.0f});
    Probe& probe = ball.addComponent<Probe>();
    ball.destroy();
    EXPECT_TRUE(ball.isDestroyed());
    EXPECT_EQ(ball.transform().position().x, 3.0f);
    // Searches skip the object as soon as destroy() is called, while direct access through the
    // reference still works.
    EXPECT_EQ(scene.findObjectsOfType<Probe>().size(), 0u);
    EXPECT_EQ(scene.find("Ball"), nullptr);
    // Neither disable nor destroy has been recorded yet, so destroy() does not run those hooks at
    // once.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"awake", "enable"}));
    loop.step(1);
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(SceneObjects, EnumerationListsLiveActiveCarriersInCreationOrder) {
    GameObject& a = scene.createObject("A");
    GameObject& b = scene.createObject("B");
    GameObject& c = scene.createObject("C");
    Probe& pa = a.addComponent<Probe>();
    b.addComponent<Probe>();
    Probe& pc = c.addComponent<Probe>();
    scene.createObject("Plain");
    b.destroy();
    // No step has run since b was destroyed, so it still exists but is already left out. Plain has
    // no Probe and never counts.
    EXPECT_EQ(scene.findObjectsOfType<Probe>(), (std::vector<Probe*>{&pa, &pc}));
    c.SetActive(false);
    EXPECT_EQ(scene.findObjectsOfType<Probe>(), (std::vector<Probe*>{&pa}));
}

// Lookups alternate with additions on purpose: if an object remembers the result for a type, a
// remembered miss must not hide a component that is added later.
TEST_F(SceneObjects, ComponentLookupsFindTheFirstMatchAndSeeComponentsAddedAfterAnEarlierLookup) {
    GameObject& object = scene.createObject("Object");
    EXPECT_EQ(object.getComponent<Collider>(), nullptr);
    EXPECT_EQ(object.getComponent<Probe>(), nullptr);
    BoxCollider& box = object.addComponent<BoxCollider>();
    EXPECT_EQ(object.getComponent<Collider>(), &box);
    EXPECT_EQ(object.getComponent<Probe>(), nullptr);
    object.addComponent<CircleCollider>();
    Probe& probe = object.addComponent<Probe>();
    EXPECT_EQ(object.getComponent<Collider>(), &box);
    // A base type matches too, and the component added first wins, so the box is returned for both
    // Collider and Component.
    EXPECT_EQ(object.getComponent<Component>(), &box);
    EXPECT_EQ(object.getComponent<Probe>(), &probe);
    EXPECT_EQ(object.getComponents<Collider>().size(), 2u);
}

TEST_F(SceneObjects, TransformsComposeWithParentsAndMirrorAboutTheVerticalAxis) {
    GameObject& parent = scene.createObject("Parent");
    parent.transform().setLocalPosition({10.0f, 0.0f, 1.0f});
    parent.transform().setLocalRotation(90.0f);
    parent.transform().setLocalScale({2.0f, 2.0f, 1.0f});
    GameObject& child = scene.createObject("Child", &parent);
    child.transform().setLocalPosition({1.0f, 0.0f, 0.5f});

    // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by
    // (10, 0) to (10, 2). The depths add up to 1 + 0.5 = 1.5.
    const Vector3 world = child.transform().position();
    EXPECT_NEAR(world.x, 10.0f, tolerance);
    EXPECT_NEAR(world.y, 2.0f, tolerance);
    EXPECT_NEAR(world.z, 1.5f, tolerance);
    EXPECT_NEAR(child.transform().rotation(), 90.0f, tolerance);

    // The way back: (8, 0) less the parent's (10, 0) is (-2, 0), turned back by 90 degrees it is
    // (0, 2), and divided by the scale of 2 it is (0, 1).
    child.transform().setPosition({8.0f, 0.0f, 0.0f});
    EXPECT_NEAR(child.transform().localPosition().y, 1.0f, tolerance);
    EXPECT_NEAR(child.transform().position().x, 8.0f, tolerance);

    // A turn of 180 degrees about the vertical axis mirrors x and reverses the apparent turn.
    GameObject& mirrored = scene.createObject("Mirrored");
    mirrored.transform().setLocalYaw(180.0f);
    mirrored.transform().setLocalRotation(30.0f);
    EXPECT_NEAR(mirrored.transform().rotation(), -30.0f, tolerance);
    EXPECT_NEAR(mirrored.transform().lossyScale().x, -1.0f, tolerance);
    // Setting a world rotation takes the apparent turn, so under the mirror the stored local turn
    // must have the opposite sign for 45 to be read back.
    mirrored.transform().setRotation(45.0f);
    EXPECT_NEAR(mirrored.transform().rotation(), 45.0f, tolerance);
}

// Every case changes how world values map to local ones: by scale, by a mirror through yaw or
// through a negative scale, or by a parent's turn. A placement that ignored any of these would
// land elsewhere or turn the wrong way.
TEST_F(SceneObjects, APlacementSetAtOnceLandsWhereSettingPositionAndRotationApartWould) {
    GameObject& turnedParent = scene.createObject("Turned parent");
    turnedParent.transform().setLocalPosition({10.0f, 0.0f, 1.0f});
    turnedParent.transform().setLocalRotation(90.0f);
    struct Case {
        const char* name;
        GameObject* parent;
        float yaw;
        Vector3 scale;
    };
    const Case cases[] = {{"top level", nullptr, 0.0f, {2.0f, 2.0f, 1.0f}},
                          {"mirrored", nullptr, 180.0f, {1.0f, 1.0f, 1.0f}},
                          {"flipped by its scale", nullptr, 0.0f, {-1.0f, 1.0f, 1.0f}},
                          {"under a turned parent", &turnedParent, 0.0f, {1.0f, 1.0f, 1.0f}}};
    for (const Case& c : cases) {
        GameObject& object = scene.createObject(c.name, c.parent);
        object.transform().setLocalPosition({0.0f, 0.0f, 0.25f});
        object.transform().setLocalYaw(c.yaw);
        object.transform().setLocalScale(c.scale);
        // Read before the placement, which takes only x and y, to check that depth is kept. Under
        // the turned parent it is 1 + 0.25 = 1.25.
        const float z = object.transform().position().z;
        object.transform().setPlacement({3.0f, -4.0f}, 30.0f);
        EXPECT_NEAR(object.transform().position().x, 3.0f, tolerance) << c.name;
        EXPECT_NEAR(object.transform().position().y, -4.0f, tolerance) << c.name;
        EXPECT_NEAR(object.transform().position().z, z, tolerance) << c.name;
        EXPECT_NEAR(object.transform().rotation(), 30.0f, tolerance) << c.name;
    }
}

TEST_F(SceneObjects, RenderedBoundsComeFromTheSpriteElseFromTheColliders) {
    GameObject& box = scene.createObject("Box");
    auto& renderer = box.addComponent<SpriteRenderer>();
    renderer.setSprite(std::make_shared<Sprite>(Sprite{"Sprites/box", 200, 100}));
    box.transform().setLocalPosition({5.0f, 5.0f, 0.0f});
    box.transform().setLocalScale({-3.0f, 2.0f, 1.0f});
    // The 200 by 100 artwork covers 2 by 1 units, and the scale makes that 6 by 2 around (5, 5).
    // The negative x scale mirrors the picture but must not swap min and max.
    expectRect(*box.renderedBounds(), {2.0f, 4.0f}, {8.0f, 6.0f});

    // A pivot at the lower end hangs the sprite up from the position.
    renderer.setPivot({0.5f, 0.0f});
    expectRect(*box.renderedBounds(), {2.0f, 5.0f}, {8.0f, 7.0f});

    // A draw size stretches any artwork, or none, to the same shape.
    renderer.setPivot({0.5f, 0.5f});
    renderer.setDrawSize(Vector2{1.0f, 1.0f});
    // The draw size of 1 by 1 replaces the artwork's size but is still scaled, to 3 by 2 around
    // (5, 5).
    expectRect(*box.renderedBounds(), {3.5f, 4.0f}, {6.5f, 6.0f});
    renderer.setSprite(nullptr);
    expectRect(*box.renderedBounds(), {3.5f, 4.0f}, {6.5f, 6.0f});

    GameObject& teeth = scene.createObject("Teeth");
    teeth.transform().setLocalPosition({10.0f, 0.0f, 0.0f});
    auto& mesh = teeth.addComponent<MeshRenderer>();
    // A mesh renderer without a mesh gives an empty rectangle at the object's position, not a
    // missing one.
    expectRect(*teeth.renderedBounds(), {10.0f, 0.0f}, {10.0f, 0.0f});
    mesh.setMesh({{0.0f, 1.0f}, {-0.5f, 0.5f}, {0.0f, -1.0f}}, {{0, 1, 2}});
    // The points span x from -0.5 to 0 and y from -1 to 1, moved by 10 along x.
    expectRect(*teeth.renderedBounds(), {9.5f, -1.0f}, {10.0f, 1.0f});

    GameObject& wheel = scene.createObject("Wheel");
    wheel.transform().setLocalPosition({1.0f, 1.0f, 0.0f});
    wheel.transform().setLocalScale({2.0f, 0.5f, 1.0f});
    auto& circle = wheel.addComponent<CircleCollider>();
    circle.setRadius(1.0f);
    circle.setOffset({1.0f, 0.0f});
    // The offset is scaled per axis, so the centre is (1 + 1 * 2, 1) = (3, 1). The radius takes
    // the larger scale, 1 * 2 = 2, because a circle stays a circle under uneven scaling.
    expectRect(*wheel.renderedBounds(), {1.0f, -1.0f}, {5.0f, 3.0f});

    GameObject& slab = scene.createObject("Slab");
    slab.transform().setLocalRotation(90.0f);
    slab.addComponent<BoxCollider>().setSize({4.0f, 2.0f});
    // Turned by 90 degrees, the 4 by 2 box is 2 wide and 4 high.
    expectRect(*slab.renderedBounds(), {-1.0f, -2.0f}, {1.0f, 2.0f});

    // With neither a renderer nor a collider there is no value at all, so callers must check
    // before using the bounds.
    EXPECT_FALSE(scene.createObject("Empty").renderedBounds().has_value());
}

// Pause and focus are held back until the next step and arrive in the order they were given,
// before that frame's update. Quit arrives at once without a step, and a second call does nothing,
// so components see it a single time.
TEST_F(SceneObjects, ApplicationNotificationsReachLiveComponentsBetweenFrames) {
    Probe& probe = scene.createObject("Listener").addComponent<Probe>();
    loop.step(1);
    probe.calls.clear();
    loop.notifyPause(true);
    loop.notifyFocus(false);
    EXPECT_TRUE(probe.calls.empty());
    loop.step(1);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"paused", "blur", "update"}));
    probe.calls.clear();
    loop.quit();
    loop.quit();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"quit"}));
}
