#include "scene/PipeSpawner.h"
#include "support/HeadlessGame.h"

#include <functional>

namespace {

using FlowControllersTest = HeadlessGame;

// One of the two controllers: the balls it counts just under and just over its threshold,
// which flag it drives and which signs show it.
struct Controller {
    const char* name;
    std::function<void(FlowControl&, bool full, float now)> feed;
    std::function<bool(const FlowControl&)> stopped;
    std::function<GameObject*(const FactoryLayout&)> signOn;
    std::function<GameObject*(const FactoryLayout&)> signOff;
};

// At the first levels: 28 large balls fill 0.678 of the 1076.2 square units above the hammers,
// 29 fill 0.702; 56 medium balls fill 0.702 of the 471.04 above the grinders, 57 fill 0.715.
std::vector<Controller> controllers() {
    return {
        {"production",
         [](FlowControl& flow, bool full, float now) { flow.controlProduction(full ? 29 : 28, 0, now); },
         [](const FlowControl& flow) { return flow.productionIsStopped; },
         [](const FactoryLayout& layout) { return layout.overflowUpperOn; },
         [](const FactoryLayout& layout) { return layout.overflowUpperOff; }},
        {"hammers",
         [](FlowControl& flow, bool full, float now) { flow.controlHammerSpeed(full ? 57 : 56, now); },
         [](const FlowControl& flow) { return flow.hammersAreStopped; },
         [](const FactoryLayout& layout) { return layout.overflowLowerOn; },
         [](const FactoryLayout& layout) { return layout.overflowLowerOff; }},
    };
}

TEST_F(FlowControllersTest, AControllerStopsAboveItsFillAndRestartsOnlyAfterTheThreeSecondHold) {
    struct Step {
        float now;
        bool full;
        bool stopped;
    };
    const Step steps[] = {
        {10.0f, false, false}, // running, under the threshold
        {10.5f, true, true},         // over it: stops
        {12.0f, false, true},        // under again, but within the hold
        {13.5f, false, true},        // exactly 3 s later: still held
        {13.6f, false, false},       // past the hold: restarts
        {14.0f, true, false},        // over again within the new hold
        {16.7f, true, true},         // stops once the hold has passed
    };
    for (const Controller& controller : controllers()) {
        SCOPED_TRACE(controller.name);
        FlowControl& flow = game->flow();
        flow.timeOfLastActionGenerators = 0.0f;
        flow.timeOfLastActionHammer = 0.0f;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.now);
            controller.feed(flow, step.full, step.now);
            flow.updateOverflows();
            EXPECT_EQ(controller.stopped(flow), step.stopped);
            EXPECT_EQ(controller.signOn(game->layout())->activeSelf(), step.stopped);
            EXPECT_EQ(controller.signOff(game->layout())->activeSelf(), !step.stopped);
        }
    }
}

TEST_F(FlowControllersTest, TheFillsAreTheBallsAreasOverTheSpacesBetweenTheMachines) {
    const FlowControl& flow = game->flow();
    EXPECT_NEAR(flow.volumeOfLargeBall(), 26.0576f, 1e-3f);
    EXPECT_NEAR(flow.volumeOfMediumBall(), 5.90876f, 1e-3f);
    // From the hammers' top (4.8 above their bottom at -323.2) up to the upper overflow line at -284.768.
    EXPECT_NEAR(flow.spaceBetweenHammerAndGenerator(), 1076.224f, 1e-2f);
    // From the grinders' top (-344.64 + 13.44 / 2) up to the hammers' bottom.
    EXPECT_NEAR(flow.spaceBetweenGrinderAndHammer(), 471.04f, 1e-2f);
}

TEST_F(FlowControllersTest, ProductionCountsLargeAndMediumBallsAgainstIts068Threshold) {
    struct Case {
        int large;
        int medium;
        bool stops;
    };
    const Case cases[] = {{28, 0, false}, {29, 0, true},   {0, 123, false},
                          {0, 124, true}, {20, 35, false}, {20, 36, true}};
    FlowControl& flow = game->flow();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.large << " large, " << c.medium << " medium");
        flow.productionIsStopped = false;
        flow.timeOfLastActionGenerators = 0.0f;
        flow.controlProduction(c.large, c.medium, 100.0f);
        EXPECT_EQ(flow.productionIsStopped, c.stops);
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
