#include "scene/PipeSpawner.h"
#include "support/HeadlessGame.h"

#include <cmath>
#include <functional>

namespace {

using FlowControllersTest = HeadlessGame;

// One of the two controllers: how it is fed a fill, which flag it drives and which signs show it.
struct Controller {
    const char* name;
    float threshold;
    std::function<void(FlowControl&, float fill, float now)> feed;
    std::function<bool(const FlowControl&)> stopped;
    std::function<GameObject*(const FactoryLayout&)> signOn;
    std::function<GameObject*(const FactoryLayout&)> signOff;
};

// The whole number of balls of the given area nearest to filling space to fill.
int ballsFor(float fill, float space, float area) { return static_cast<int>(std::lround(fill * space / area)); }

std::vector<Controller> controllers() {
    return {
        {"production", 0.68f,
         [](FlowControl& flow, float fill, float now) {
             flow.controlProduction(ballsFor(fill, flow.spaceBetweenHammerAndGenerator(), FlowControl::volumeOfLargeBall()),
                                    0, now);
         },
         [](const FlowControl& flow) { return flow.productionIsStopped; },
         [](const FactoryLayout& layout) { return layout.overflowUpperOn; },
         [](const FactoryLayout& layout) { return layout.overflowUpperOff; }},
        {"hammers", 0.71f,
         [](FlowControl& flow, float fill, float now) {
             flow.controlHammerSpeed(ballsFor(fill, flow.spaceBetweenGrinderAndHammer(), FlowControl::volumeOfMediumBall()),
                                     now);
         },
         [](const FlowControl& flow) { return flow.hammersAreStopped; },
         [](const FactoryLayout& layout) { return layout.overflowLowerOn; },
         [](const FactoryLayout& layout) { return layout.overflowLowerOff; }},
    };
}

TEST_F(FlowControllersTest, AControllerStopsAboveItsFillAndRestartsOnlyAfterTheThreeSecondHold) {
    struct Step {
        float now;
        float fill;
        bool stopped;
    };
    // Fills well clear of the threshold on either side: the ball counts are rounded.
    const Step steps[] = {
        {10.0f, 0.60f, false},   // running, under the threshold
        {10.5f, 0.90f, true},    // over it: stops
        {12.0f, 0.40f, true},    // under again, but within the hold
        {13.5f, 0.40f, true},    // exactly 3 s later: still held
        {13.6f, 0.40f, false},   // past the hold: restarts
        {14.0f, 0.90f, false},   // over again within the new hold
        {16.7f, 0.90f, true},    // stops once the hold has passed
    };
    for (const Controller& controller : controllers()) {
        SCOPED_TRACE(controller.name);
        FlowControl& flow = game->flow();
        flow.timeOfLastActionGenerators = 0.0f;
        flow.timeOfLastActionHammer = 0.0f;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.now);
            controller.feed(flow, step.fill, step.now);
            flow.updateOverflows();
            EXPECT_EQ(controller.stopped(flow), step.stopped);
            EXPECT_EQ(controller.signOn(game->layout())->activeSelf(), step.stopped);
            EXPECT_EQ(controller.signOff(game->layout())->activeSelf(), !step.stopped);
        }
    }
}

TEST_F(FlowControllersTest, TheThresholdsAreTheFillsOfTheMachines) {
    for (const Controller& controller : controllers()) {
        SCOPED_TRACE(controller.name);
        FlowControl& flow = game->flow();
        controller.feed(flow, controller.threshold - 0.03f, 100.0f);
        EXPECT_FALSE(controller.stopped(flow));
        controller.feed(flow, controller.threshold + 0.03f, 100.0f);
        EXPECT_TRUE(controller.stopped(flow));
    }
}

TEST_F(FlowControllersTest, StoppedProductionSpawnsNothingButStillWaitsAFullPeriod) {
    PipeSpawner& pipe = *game->layout().pipes[0];
    game->flow().productionIsStopped = true;
    game->flow().timeOfLastActionGenerators = 1e9f;
    const double before = pipe.nextTime;
    const std::int64_t spawned = game->stats().spawned;
    seconds(pipe.spawnRate + 0.1);
    EXPECT_EQ(game->stats().spawned, spawned);
    EXPECT_GT(pipe.nextTime, before + pipe.spawnRate - 1e-6);
}

} // namespace
