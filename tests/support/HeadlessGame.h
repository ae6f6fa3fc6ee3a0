#pragma once

#include "platform/input/ScriptedInput.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "scene/Ball.h"
#include "scene/FactoryLayout.h"
#include "scene/FlowControl.h"
#include "scene/GameScene.h"
#include "services/GameSession.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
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

    // Runs whole frames of 1/60 s.
    void frames(int count) { loop->step(count); }
    void seconds(double gameSeconds) { frames(static_cast<int>(gameSeconds * 60.0 + 0.5)); }
    // Stops every generator's spawner; the test brings its own balls.
    void stopGenerators();
    // A new ball of the given type and generator at (x, y), at rest.
    Ball& dropBall(Ball::BallType type, float x, float y, int generatorId = 0);
    std::vector<Ball*> balls(Ball::BallType type) const;
    // The screen pixel at which world point appears.
    Vector2 screenPoint(Vector2 world) const;

    TemporaryDirectory data;
    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<GameSession> session;
    LogCapture log;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<FrameLoop> loop;
    ScriptedInput input;
    GameScene* game = nullptr;
};
