/*
 * Checks how the frame loop turns elapsed seconds into frames, fixed physics steps, component
 * callbacks, timed tasks, delayed calls, queued calls and pointer input. The tests drive step,
 * which plays a number of equal frames, 1/60 s long unless a length is given, or frame, which
 * takes one measured time. Time is simulated, so a minute passes at once and the counts can be
 * compared exactly. A physics step lasts 0.02 s, so frames and steps do not line up one to one.
 */
#include "Probe.h"

#include "platform/DelayedCallQueue.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The loop is built from the other two members, so it is declared last: it is made after them and
// destroyed before them.
struct Frames : testing::Test {
    Scene scene;
    DelayedCallQueue delayed;
    FrameLoop loop{scene, delayed};
};

// The counter is held by reference across the waits, so it must outlive the task. The 100 added at
// the end tells a finished task from a waiting one: three frames end at 103.
TimedTask countFrames(int& counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++counter;
        co_await NextFrame{};
    }
    counter += 100;
}

// Both references are kept while the task waits, so the time must belong to a living scene and
// markedAt must outlast the task.
TimedTask waitThenMark(double seconds, const GameTime& time, double& markedAt) {
    co_await WaitSeconds{seconds};
    markedAt = time.time();
}

} // namespace

TEST_F(Frames, ATimedTaskRunsAcrossFramesAndEnds) {
    int counter = 0;
    const auto id = scene.tasks().start(countFrames(counter, 3), scene.time());
    EXPECT_EQ(counter, 1); // it runs at once up to its first wait
    EXPECT_TRUE(scene.tasks().isRunning(id));
    loop.step(1);
    EXPECT_EQ(counter, 2);
    // The first of these frames counts to 3 and waits; the second leaves the loop and adds 100.
    loop.step(2);
    EXPECT_EQ(counter, 103);
    EXPECT_FALSE(scene.tasks().isRunning(id));
    EXPECT_EQ(scene.tasks().running(), 0u);
    loop.step(3);
    EXPECT_EQ(counter, 103);
}

TEST_F(Frames, ATaskWaitsItsSecondsInGameTimeAndEndsWithItsOwner) {
    double markedAt = -1.0;
    scene.tasks().start(waitThenMark(0.2, scene.time(), markedAt), scene.time());
    // Eleven frames are 0.183 s, short of the wait. Two more reach 0.217 s, so the mark falls
    // between 0.2 and 0.22.
    loop.step(11);
    EXPECT_EQ(markedAt, -1.0);
    loop.step(2);
    EXPECT_GE(markedAt, 0.2);
    EXPECT_LT(markedAt, 0.22);

    int counter = 0;
    GameObject& owner = scene.createObject("Owner");
    // The last argument ties the task to the object: once the object is destroyed the task is
    // dropped, though it still had frames to count.
    scene.tasks().start(countFrames(counter, 10), scene.time(), refTo(owner));
    loop.step(2);
    // One count at the start and one in each of two frames.
    EXPECT_EQ(counter, 3);
    owner.destroy();
    loop.step(3);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(scene.tasks().running(), 0u);
}

TEST_F(Frames, ADelayedCallFiresOnceAfterItsTime) {
    int fired = 0;
    double firedAt = 0.0;
    delayed.callAfter(0.5, [&] {
        ++fired;
        firedAt = scene.time().time();
    });
    // 29 frames are 0.483 s and 31 are 0.517 s, so the call falls due between the two checks.
    loop.step(29);
    EXPECT_EQ(fired, 0);
    loop.step(2);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(firedAt, 0.5, 1.0 / 60.0 + 1e-9);
    loop.step(120);
    EXPECT_EQ(fired, 1);
}

TEST_F(Frames, ALongFrameRunsAtMostTheCappedNumberOfPhysicsSteps) {
    Probe& probe = scene.createObject("Stepper").addComponent<Probe>();
    loop.frame(25.0);
    const FrameTiming& timing = scene.timing();
    EXPECT_EQ(loop.physicsStepsLastFrame(), timing.maxStepsPerFrame);
    EXPECT_EQ(probe.fixedSteps, timing.maxStepsPerFrame);
    // Game time is cut to what the capped steps cover, while the unscaled time still reports the
    // full 25 seconds.
    EXPECT_DOUBLE_EQ(scene.time().deltaTime(), timing.fixedStep * timing.maxStepsPerFrame);
    EXPECT_DOUBLE_EQ(scene.time().unscaledDeltaTime(), 25.0);
    // The excess is dropped: the next ordinary frame does not catch up.
    loop.frame(1.0 / 60.0);
    // A frame of 1/60 s is shorter than a step of 0.02 s, so it holds one step at most unless time
    // was carried over.
    EXPECT_LE(loop.physicsStepsLastFrame(), 1);
}

TEST_F(Frames, OneSecondOfFramesRunsFiftyPhysicsStepsAndSixtyUpdates) {
    Probe& probe = scene.createObject("Counter").addComponent<Probe>();
    loop.step(60);
    EXPECT_EQ(probe.fixedSteps, 50);
    EXPECT_EQ(std::count(probe.calls.begin(), probe.calls.end(), "update"), 60);
    EXPECT_NEAR(scene.time().time(), 1.0, 1e-9);
    EXPECT_EQ(scene.time().frameCount(), 60u);
    EXPECT_EQ(scene.time().physicsStepCount(), 50u);
}

namespace {

// One way of running the loop and the rate at which the caller should then wake it. The hidden
// rate does not follow the target: both hidden rows expect one wake-up a second.
struct PacedCase {
    const char* what;
    bool hidden;
    double targetFrameRate;
    double expectedFramesPerSecond;
};

const PacedCase pacedCases[] = {
    {"shown at the target rate", false, 60.0, 60.0},
    {"hidden at the hidden rate", true, 60.0, 1.0},
    {"hidden, playing the frames of a lower target", true, 30.0, 1.0},
    {"shown at a lower target", false, 30.0, 30.0},
};

} // namespace

TEST_F(Frames, AMinuteOfPacedFramesRunsFiftyPhysicsStepsAndDelayedCallsEveryGameSecond) {
    for (const PacedCase& c : pacedCases) {
        Scene paced;
        DelayedCallQueue calls;
        FrameLoop pacedLoop{paced, calls};
        paced.timing().targetFrameRate = c.targetFrameRate;
        pacedLoop.setHidden(c.hidden);
        EXPECT_EQ(pacedLoop.framesPerSecond(), c.expectedFramesPerSecond) << c.what;
        int ticks = 0;
        std::function<void()> tick = [&] {
            ++ticks;
            calls.callAfter(0.04, tick);
        };
        calls.callAfter(0.04, tick);
        // A minute's worth of calls, 3600 when shown at 60 and 60 when hidden; adding 0.5 rounds
        // instead of cutting off.
        const int frames = static_cast<int>(60.0 * c.expectedFramesPerSecond + 0.5);
        pacedLoop.step(frames, 1.0 / c.expectedFramesPerSecond);
        // 60 seconds at 50 steps a second, however the time was split into calls.
        EXPECT_EQ(paced.time().physicsStepCount(), 3000u) << c.what;
        EXPECT_NEAR(paced.time().time(), 60.0, 1e-9) << c.what;
        // 60 / 0.04 is 1500, give or take the one on the last boundary. If the waits were counted
        // from the end of a 1/60 s frame, 0.04 would round up to three frames and give about 1200.
        EXPECT_NEAR(ticks, 1500, 1) << c.what;
    }
}

TEST_F(Frames, AHiddenWakeUpPlaysItsTimeInShownFramesUpToItsPeriodAndTheCapOnTop) {
    const FrameTiming& timing = scene.timing();
    loop.setHidden(true);
    // A hidden call is split into frames of the shown rate: 0.1 s is 6 frames of 1/60 s and 5
    // steps of 0.02 s, and deltaTime is that of one such frame.
    loop.frame(0.1);
    EXPECT_EQ(scene.time().frameCount(), 6u);
    EXPECT_EQ(scene.time().physicsStepCount(), 5u);
    EXPECT_NEAR(scene.time().deltaTime(), 1.0 / 60.0, 1e-12);
    loop.frame(25.0);
    // Of the 25 seconds, one hidden period and the time of the capped steps are played; the rest
    // is dropped. The counts below add this to the 6 frames and 5 steps already made.
    const double played = 1.0 / timing.hiddenFrameRate + timing.fixedStep * timing.maxStepsPerFrame;
    EXPECT_EQ(scene.time().frameCount(), 6u + static_cast<std::uint64_t>(std::lround(played * 60.0)));
    EXPECT_EQ(scene.time().physicsStepCount(), 5u + static_cast<std::uint64_t>(std::lround(played / timing.fixedStep)));
    EXPECT_NEAR(scene.time().time(), 0.1 + played, 1e-9);
    loop.setHidden(false);
    const std::uint64_t frames = scene.time().frameCount();
    // Shown again, the same long time is a single frame under the step cap, not a series of
    // frames.
    loop.frame(25.0);
    EXPECT_EQ(scene.time().frameCount(), frames + 1);
    EXPECT_EQ(loop.physicsStepsLastFrame(), timing.maxStepsPerFrame);
}

TEST_F(Frames, AComponentStartsBeforeItsFirstStepsAndObjectsMadeInUpdateWaitForTheNextFrame) {
    Probe& maker = scene.createObject("Maker").addComponent<Probe>();
    Probe* made = nullptr;
    maker.onUpdate = [&](Probe&) {
        // Update runs in both frames, so the check keeps it from making a second object.
        if (!made) {
            made = &scene.createObject("Made").addComponent<Probe>();
            made->onStart = [&](Probe& self) { EXPECT_EQ(self.fixedSteps, 0); };
        }
    };
    loop.step(1);
    ASSERT_NE(made, nullptr);
    // Awake and enable come at once when the component is added, but start and update wait, even
    // though the frame's updates were still running.
    EXPECT_EQ(made->calls, (std::vector<std::string>{"awake", "enable"}));
    loop.step(1);
    EXPECT_EQ(made->calls, (std::vector<std::string>{"awake", "enable", "start", "update"}));
}

TEST_F(Frames, QueuedCallsRunAtTheStartOfTheNextFrame) {
    Probe& probe = scene.createObject("Listener").addComponent<Probe>();
    loop.step(1);
    // Drops the calls of the first frame, so the comparison below sees the order within the next
    // frame alone.
    probe.calls.clear();
    loop.mainThread().post([&] { probe.calls.push_back("callback"); });
    EXPECT_TRUE(probe.calls.empty());
    loop.step(1);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"callback", "update"}));
}

TEST_F(Frames, NotificationsPostedBeforeAComponentStartedReachItRightAfterItsStartInOrder) {
    Probe& early = scene.createObject("Early").addComponent<Probe>();
    loop.notifyFocus(true);
    loop.notifyPause(true);
    loop.notifyPause(false);
    loop.step(1);
    // The component is awake but not started when the notices arrive. They must be held until
    // after its start, keep their order, and still come before the first update.
    EXPECT_EQ(early.calls,
              (std::vector<std::string>{"awake", "enable", "start", "focus", "paused", "resumed", "update"}));

    Probe& late = scene.createObject("Late").addComponent<Probe>();
    loop.notifyFocus(false);
    loop.step(1);
    EXPECT_EQ(late.calls, (std::vector<std::string>{"awake", "enable", "start", "blur", "update"}));
    EXPECT_EQ(early.calls.back(), "update");
    // A component that started in an earlier frame gets the notice before that frame's update as
    // well.
    EXPECT_EQ(early.calls[early.calls.size() - 2], "blur");
}

TEST(Input, ThePointerReportsPressAndReleaseOnlyInTheirFrame) {
    Scene scene;
    DelayedCallQueue delayed;
    FrameLoop loop(scene, delayed);
    ScriptedInput script;
    loop.setInputSource(&script);
    // Press and release fall in one frame, so both flags are set while isDown is already false
    // again. A reader that looked at isDown alone would miss this tap.
    script.tap(1, {10.0f, 20.0f});
    script.at(3, {PointerEvent::Kind::Down, {30.0f, 40.0f}});
    script.at(4, {PointerEvent::Kind::Move, {35.0f, 45.0f}});
    script.at(5, {PointerEvent::Kind::Up, {36.0f, 46.0f}});
    struct Seen {
        bool down, pressed, released;
        float x;
    };
    std::vector<Seen> seen;
    for (int frame = 0; frame < 7; ++frame) {
        loop.step(1);
        const PointerState& p = scene.input().pointer();
        seen.push_back({p.isDown, p.pressedThisFrame, p.releasedThisFrame, p.position.x});
    }
    // One row for each frame from 0. The position stays at 36 after the release, as it stays at 10
    // after the tap.
    const Seen expected[] = {{false, false, false, 0}, {false, true, true, 10},  {false, false, false, 10},
                             {true, true, false, 30},  {true, false, false, 35}, {false, false, true, 36},
                             {false, false, false, 36}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].down, expected[i].down) << "frame " << i;
        EXPECT_EQ(seen[i].pressed, expected[i].pressed) << "frame " << i;
        EXPECT_EQ(seen[i].released, expected[i].released) << "frame " << i;
        EXPECT_EQ(seen[i].x, expected[i].x) << "frame " << i;
    }
}
