/*
 * Drives a camera scroller through whole frames of scripted pointer input and checks the camera's
 * position and the scroller's state after each one. A probe object in the scene calls updateScroll
 * once per frame, so a press, move or release always costs exactly one frame. Pointer positions
 * are screen pixels and camera positions are world units, at 10 pixels per unit on the fixture's
 * screen. The camera's y falls as the view goes deeper, so the limits, which are depths, appear
 * negated. Tests that loop over cases share one scroller and set its state back to Stopped before
 * each case.
 */
#include "platform/Probe.h"

#include "platform/DelayedCallQueue.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "scene/CameraController.h"
#include "scene/CameraScroller.h"
#include "scene/PanelView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using State = CameraScroller::scrollState;

constexpr float worldHeight = 361.6f;
// A 320 x 640 screen shows 32 x 64 units: 10 pixels per unit, half view height 32 units.
constexpr float bottomLimitWithoutPanel = worldHeight - 32.0f;
constexpr float topLimit = 25.0f;

class TestPanel : public PanelView {
public:
    bool overlay = false;
    float top = 0.0f;
    // The screen height divided by the panel height. Infinity therefore means a panel of no
    // height, which leaves the bottom limit at 329.6, while 4 means 64 / 4 = 16 units.
    float heightRatio = std::numeric_limits<float>::infinity();

    bool isShowingOverlay() const override { return overlay; }
    float getPanelYPos() const override { return top; }
    float getPanelHeightRatio() const override { return heightRatio; }
};

// Members are built in the order they are declared, and the loop, the scroller and the camera each
// need the scene, so it has to stay first; the queue and the panel likewise precede their users.
struct Scrolling : testing::Test {
    Scene scene;
    DelayedCallQueue delayed;
    FrameLoop loop{scene, delayed};
    ScriptedInput input;
    TestPanel panel;
    CameraScroller scroller{scene, worldHeight, panel};
    GameObject& camera = scene.createObject("Main Camera");

    Scrolling() {
        scene.setScreenSize({320.0f, 640.0f});
        camera.addComponent<Camera>();
        camera.addComponent<CameraController>();
        // This is the only call that advances the scroller; without it the pointer events would
        // reach the input but no test would see the camera scroll.
        scene.createObject("GameScene").addComponent<Probe>().onUpdate = [this](Probe&) { scroller.updateScroll(); };
        loop.setInputSource(&input);
    }

    float cameraY() const { return camera.transform().position().y; }
    void placeCamera(float y) { camera.transform().setPosition({16.0f, y, -10.0f}); }

    // Runs one frame in which the pointer does the given things.
    void frame(std::vector<PointerEvent> events = {}) {
        // The events are queued before the step so that this very frame sees them. An empty list
        // still runs a frame, which is how the tests let the view coast.
        for (const PointerEvent& event : events) {
            input.push(event);
        }
        loop.step(1);
    }
    void press(float y) { frame({{PointerEvent::Kind::Down, {160.0f, y}}}); }
    void moveTo(float y) { frame({{PointerEvent::Kind::Move, {160.0f, y}}}); }
    void release(float y) { frame({{PointerEvent::Kind::Up, {160.0f, y}}}); }

    // Frames until the state leaves `state` (at most limit frames); how many it took.
    int framesWhile(State state, int limit = 1000) {
        // The state is read before each frame, so the result is 0 if the scroller is in another
        // state already. The limit turns a state that never ends into a wrong count instead of a
        // hang.
        int frames = 0;
        while (scroller.scrollstate == state && frames < limit) {
            frame();
            ++frames;
        }
        return frames;
    }
};

} // namespace

TEST_F(Scrolling, TheFactoryFollowsTheFinger) {
    placeCamera(-100.0f);
    press(300.0f);
    EXPECT_EQ(scroller.scrollstate, State::Dragging);
    EXPECT_FLOAT_EQ(cameraY(), -100.0f);

    moveTo(400.0f); // finger up 100 px: the view goes 10 units deeper
    EXPECT_FLOAT_EQ(cameraY(), -110.0f);
    // The speed is in pixels per frame and has the sign of the camera's movement: 300 - 400 =
    // -100.
    EXPECT_FLOAT_EQ(scroller.mouseYVelocity, -100.0f);

    moveTo(250.0f);
    EXPECT_FLOAT_EQ(cameraY(), -95.0f);
    EXPECT_FLOAT_EQ(scroller.mouseYVelocity, 150.0f);

    // The cap applies to the speed alone. The camera still follows the whole jump, 70 units from
    // -95 to -25, which ends exactly on the top limit.
    moveTo(-450.0f); // a jump of 700 px in one frame: the fling speed is capped
    EXPECT_FLOAT_EQ(cameraY(), -25.0f);
    EXPECT_FLOAT_EQ(scroller.mouseYVelocity, 300.0f);
    EXPECT_FLOAT_EQ(camera.transform().position().x, 16.0f);
}

TEST_F(Scrolling, OnlyATouchAboveThePanelWithoutAnOverlayStartsADrag) {
    struct Case {
        bool overlay;
        float panelTop;
        float touchY;
        bool drags;
    };
    const Case cases[] = {
        {false, 200.0f, 150.0f, false}, // on the bottom panel
        {false, 200.0f, 200.0f, true},  // exactly on its top edge
        {false, 200.0f, 450.0f, true},
        {true, 200.0f, 450.0f, false},  // an overlay covers the factory
        {true, 0.0f, 10.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "overlay " << c.overlay << ", touch at " << c.touchY);
        // The previous case may have ended in a fling, which would carry over into this one.
        scroller.scrollstate = State::Stopped;
        panel.overlay = c.overlay;
        panel.top = c.panelTop;
        placeCamera(-100.0f);
        press(c.touchY);
        moveTo(c.touchY + 50.0f);
        EXPECT_EQ(scroller.scrollstate == State::Dragging, c.drags);
        // The 50 pixels upwards are 5 units, so a drag ends at -105 and an ignored touch leaves
        // the camera where it was placed.
        EXPECT_FLOAT_EQ(cameraY(), c.drags ? -105.0f : -100.0f);
        release(c.touchY + 50.0f);
    }
}

TEST_F(Scrolling, DragDampingGrowsWithTheOvershootToATenthOfTheFinger) {
    struct Case {
        float startY;
        float scale;
    };
    // The expected factors follow 1 - overshoot / 50 and never drop below 0.1. An overshoot of 10
    // gives 0.8 and one of 25 gives 0.5. In the last row the depth of 0 is 25 short of the top
    // limit, hence 0.5 again.
    const Case cases[] = {
        {-100.0f, 1.0f},                              // inside the limits
        {-(bottomLimitWithoutPanel + 10.0f), 0.8f},
        {-(bottomLimitWithoutPanel + 25.0f), 0.5f},
        {-(bottomLimitWithoutPanel + 50.0f), 0.1f},
        {-(bottomLimitWithoutPanel + 80.0f), 0.1f},   // the floor
        {-15.0f, 0.8f},                               // 10 units above the top limit
        {10.0f, 0.5f},                                // above the factory's top the depth reads 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start at " << c.startY);
        scroller.scrollstate = State::Stopped;
        placeCamera(c.startY);
        press(300.0f);
        moveTo(200.0f); // 100 px down: 10 units of finger travel
        // One factor covers the whole move, taken from the depth before it. In the bottom rows the
        // finger pulls the view back towards the limits and is damped all the same.
        EXPECT_NEAR(cameraY() - c.startY, 10.0f * c.scale, 1e-3f);
        release(200.0f);
    }
}

TEST_F(Scrolling, AReleaseInsideTheLimitsCoastsToAStopWithoutSpringBack) {
    placeCamera(-150.0f);
    press(300.0f);
    moveTo(290.0f);
    moveTo(280.0f); // 10 px per frame
    // Read before the release, because the release frame already coasts one step.
    const float releasedAt = cameraY();
    release(280.0f);
    EXPECT_EQ(scroller.scrollstate, State::Decelerating);

    std::vector<float> path{releasedAt, cameraY()};
    while (scroller.scrollstate == State::Decelerating) {
        frame();
        path.push_back(cameraY());
    }
    // The path holds the starting point too, so its size less one is the number of coasting
    // frames, the release frame included. After 93 of them the speed is still 1.53, after 94 it is
    // 1.497.
    EXPECT_EQ(scroller.scrollstate, State::Stopped);
    // 10 * 0.98^n falls below 1.5 at n = 94.
    EXPECT_EQ(path.size() - 1, 94u);
    for (std::size_t i = 2; i < path.size(); ++i) {
        EXPECT_NEAR((path[i] - path[i - 1]) / (path[i - 1] - path[i - 2]), 0.98f, 1e-3f);
    }
    const float stoppedAt = cameraY();
    // The sum of 0.98^n for n from 1 to 94, since 10 pixels are 1 unit: about 41.7 units. From
    // -148 that ends near -106, well inside the limits.
    EXPECT_NEAR(stoppedAt - releasedAt, 0.98f * (1.0f - std::pow(0.98f, 94.0f)) / 0.02f, 1e-2f);
    frame();
    frame();
    EXPECT_EQ(cameraY(), stoppedAt);
}

TEST_F(Scrolling, AReleaseBeyondAnEdgeBrakesHardAndSpringsBackOverThirteenFrames) {
    struct Case {
        const char* name;
        float panelHeightRatio;
        float startY;
        float fingerStep;
        float limitY;
    };
    const Case cases[] = {
        {"bottom", std::numeric_limits<float>::infinity(), -340.0f, 10.0f, -bottomLimitWithoutPanel},
        // A panel a quarter of the screen tall (16 units) lets the view go 16 units deeper.
        {"bottom above a panel", 4.0f, -360.0f, 10.0f, -(bottomLimitWithoutPanel + 16.0f)},
        {"top", std::numeric_limits<float>::infinity(), -20.0f, -10.0f, -topLimit},
    };
    // The last of the 13 steps lands at sin(1.04 x pi / 2) of the way, a fraction short of the limit.
    const float lastStep = 0.998027f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroller.scrollstate = State::Stopped;
        panel.heightRatio = c.panelHeightRatio;
        placeCamera(c.startY);
        press(300.0f);
        moveTo(300.0f + c.fingerStep);
        release(300.0f + c.fingerStep);

        // Beyond the edge the keep factor shrinks by 0.55 every frame, on top of 0.98.
        std::vector<float> speeds{std::abs(scroller.mouseYVelocity)};
        while (scroller.scrollstate == State::Decelerating) {
            frame();
            speeds.push_back(std::abs(scroller.mouseYVelocity));
        }
        // The speeds are about 5.39, 1.60 and 0.26; the last is the first below 1.5 and ends the
        // braking. This has to be an assertion because the next lines index all three entries.
        ASSERT_EQ(speeds.size(), 3u);
        EXPECT_NEAR(speeds[0], 10.0f * 0.98f * 0.55f, 1e-3f);
        EXPECT_NEAR(speeds[1], speeds[0] * 0.98f * 0.55f * 0.55f, 1e-3f);
        EXPECT_NEAR(speeds[2], speeds[1] * 0.98f * 0.55f * 0.55f * 0.55f, 1e-3f);

        ASSERT_EQ(scroller.scrollstate, State::Lerping);
        // The spring-back starts where the braking left the camera, not where the finger let go.
        const float from = cameraY();
        EXPECT_FLOAT_EQ(scroller.lerpEnd, c.limitY);
        EXPECT_EQ(framesWhile(State::Lerping), 13);
        EXPECT_EQ(scroller.scrollstate, State::Stopped);
        EXPECT_NEAR(cameraY(), from + (c.limitY - from) * lastStep, 1e-3f);
        EXPECT_GT(std::abs(cameraY() - c.limitY), 0.0f); // a fraction short of the limit
        EXPECT_LT(std::abs(cameraY() - c.limitY), 0.01f * std::abs(from - c.limitY));
    }
}

TEST_F(Scrolling, TouchesAreIgnoredDuringASpringBack) {
    placeCamera(-20.0f);
    // The spring-back is set up by hand, so that its start and end are round numbers and no fling
    // comes before it.
    scroller.lerpStart = -20.0f;
    scroller.lerpEnd = -25.0f;
    scroller.lerpPos = 0.0f;
    scroller.scrollstate = State::Lerping;
    press(300.0f);
    moveTo(100.0f);
    EXPECT_EQ(scroller.scrollstate, State::Lerping);
    // The press and the move each ran one frame, so the position is 2 x 0.08 = 0.16 along, about
    // -21.24. A drag would have moved the camera up by 20 units instead.
    EXPECT_FLOAT_EQ(cameraY(), CameraScroller::Sinerp(-20.0f, -25.0f, 0.16f));
}

TEST_F(Scrolling, AGlideTakesThirteenFramesAndIgnoresTouches) {
    placeCamera(-150.0f);
    press(300.0f);
    moveTo(290.0f);
    release(290.0f);
    ASSERT_EQ(scroller.scrollstate, State::Decelerating);
    scroller.scrollToY(-250.0f);
    EXPECT_EQ(scroller.scrollstate, State::Stopped); // the fling is abandoned
    const float from = cameraY();

    std::vector<float> path;
    // Each pass is one frame. The press comes in the third, in the middle of the glide, and the
    // moves around it would shift the camera if they were taken as a drag.
    for (int i = 0; i < 13; ++i) {
        if (i == 2) {
            press(300.0f);
        } else {
            moveTo(400.0f + static_cast<float>(i) * 30.0f);
        }
        path.push_back(cameraY());
    }
    // The first frame sits at fraction 0.001, so the glide starts almost exactly where the fling
    // was cut off.
    EXPECT_NEAR(path[0], CameraScroller::Sinerp(from, -250.0f, 0.001f), 1e-4f);
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_LT(path[i], path[i - 1]);
    }
    // Unlike a spring-back, a glide ends exactly on its target and sets its progress back to 0.
    EXPECT_EQ(path.back(), -250.0f);
    EXPECT_EQ(scroller.scrollToPipeLerp, 0.0f);
    EXPECT_EQ(scroller.scrollstate, State::Stopped);

    moveTo(100.0f); // the finger that went down during the glide does not drag afterwards
    EXPECT_EQ(cameraY(), -250.0f);
}

TEST_F(Scrolling, ResetCameraPutsTheCameraNearTheBottom) {
    placeCamera(-100.0f);
    scroller.resetCamera();
    // This is deeper than the limit of 329.6 that applies without a panel.
    EXPECT_NEAR(cameraY(), -338.096f, 1e-3f);
    EXPECT_EQ(camera.transform().position().x, 16.0f);
    EXPECT_EQ(camera.transform().position().z, -10.0f);
}

TEST_F(Scrolling, TheViewShowsTheFactoryWidthOnAnyScreen) {
    // The x of 3 is deliberately off centre: one frame has to bring it back to 16, the middle of
    // the 32 units, without touching y or z.
    camera.transform().setPosition({3.0f, -40.0f, -10.0f});
    frame();
    EXPECT_EQ(camera.transform().position(), (Vector3{16.0f, -40.0f, -10.0f}));
    EXPECT_FLOAT_EQ(camera.getComponent<Camera>()->orthographicSize(), 32.0f); // twice as tall as wide

    scene.setScreenSize({540.0f, 960.0f});
    frame();
    // Half the width, 16 units, times height over width: about 28.4 here.
    EXPECT_FLOAT_EQ(camera.getComponent<Camera>()->orthographicSize(), 16.0f * 960.0f / 540.0f);
}

TEST_F(Scrolling, FlashBackgroundFadesFromWhiteToDarkGrey) {
    const Camera& view = *camera.getComponent<Camera>();
    frame(); // the flash counts frame times from the frame it starts in
    scroller.FlashBackground();
    EXPECT_EQ(view.backgroundColor(), (Color{1.0f, 1.0f, 1.0f, 0.0f}));
    float previous = 1.0f;
    // Eleven frames last 0.183 s, just short of the fade's end, so each one must be darker than
    // the last yet still above the final grey of 50 / 255 = 0.196.
    for (int i = 0; i < 11; ++i) {
        frame();
        const Color c = view.backgroundColor();
        EXPECT_LT(c.r, previous);
        EXPECT_GT(c.r, 0.196f);
        EXPECT_EQ(c.g, c.r);
        EXPECT_EQ(c.a, 0.0f);
        previous = c.r;
    }
    // Fourteen frames in all make 0.233 s, which leaves a margin past the end for rounding in the
    // frame times.
    loop.step(3); // 0.2 s at 60 frames per second
    EXPECT_EQ(view.backgroundColor(), Color::fromBytes(50, 50, 50, 0));
    EXPECT_EQ(scene.tasks().running(), 0u);
}
