#pragma once

#include "platform/KeyValueStore.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "scene/Ball.h"
#include "scene/FactoryLayout.h"
#include "scene/FlowControl.h"
#include "scene/GameScene.h"
#include "session/GameSession.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The whole game without a window, from the real scene content and a fresh data folder:
// the factory is built and has run its first frame when a test begins.
class HeadlessGame : public ::testing::Test {
protected:
    static constexpr double startTime = 1800000000.0;

    void SetUp() override;
    void TearDown() override;
    // Changes the platform services the session starts with.
    virtual void configure(GameSession::Services& services) { (void)services; }
    // Runs once the session and the data folder are ready, before the scene starts.
    virtual void beforeStart() {}
    // Runs once the factory is in the scene and the loop exists, before the first frame.
    virtual void beforeFirstFrame() {}

    // Ends the game as a process that ends would and starts it again on the same data folder and
    // preferences, with the clock where it is; configure and beforeFirstFrame run again.
    void restart();
    // Runs whole frames of 1/60 s.
    void frames(int count) { loop->step(count); }
    void seconds(double gameSeconds) { frames(static_cast<int>(gameSeconds * 60.0 + 0.5)); }
    // Presses the UI object at the scene path (or the object) as a finger would, through the
    // pointer the frame loop reads, and runs the frame that takes the press; false, with no
    // frame run, when a press at the object's centre would not reach it.
    bool press(const std::string& path);
    bool press(const GameObject& object);
    // Stops every generator's spawner; the test brings its own balls.
    void stopGenerators();
    // A new ball of the given type and generator at (x, y), at rest.
    Ball& dropBall(Ball::BallType type, float x, float y, int generatorId = 0);
    std::vector<Ball*> balls(Ball::BallType type) const;
    // The screen pixel at which world point appears.
    Vector2 screenPoint(Vector2 world) const;

    TemporaryDirectory data;
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<KeyValueStore> preferences;
    std::unique_ptr<GameSession> session;
    LogCapture log;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<FrameLoop> loop;
    ScriptedInput input;
    GameScene* game = nullptr;

private:
    // fresh: the first start of the test, which runs beforeStart.
    void start(bool fresh);
};
