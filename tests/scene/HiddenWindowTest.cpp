#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "support/HeadlessGame.h"

namespace {

// What a minute of play earned, and the physics steps it ran.
struct Minute {
    double cash = 0.0;
    std::uint64_t physicsSteps = 0;
};

class HiddenWindowTest : public HeadlessGame {
protected:
    // Three generators at a brisk production, so that a minute sees a steady flow of balls.
    void beforeStart() override {
        GameState& s = SaveData::gameState();
        for (std::size_t i = 0; i < 3; ++i) {
            s.ballLevel[i] = 1;
        }
        s.periodLevel = 10;
    }
    // A minute of frames as the real-time loop paces them, the window shown or hidden.
    Minute playMinute(bool hidden) {
        loop->setHidden(hidden);
        const double frameSeconds = 1.0 / loop->framesPerSecond();
        const double cashBefore = Brain::world().getCashValue();
        const std::uint64_t stepsBefore = scene->time().physicsStepCount();
        loop->step(static_cast<int>(60.0 / frameSeconds + 0.5), frameSeconds);
        return {Brain::world().getCashValue() - cashBefore, scene->time().physicsStepCount() - stepsBefore};
    }
};

} // namespace

TEST_F(HiddenWindowTest, AHiddenMinutePaysWhatAShownMinutePaysInTheSamePhysicsSteps) {
    const Minute shown = playMinute(false);
    restart();
    const Minute hidden = playMinute(true);
    const double ball = Brain::sourceArray()[0]->getCollectValue();
    EXPECT_GT(shown.cash, 10.0 * ball);
    EXPECT_NEAR(hidden.cash, shown.cash, 2.0 * ball);
    EXPECT_EQ(shown.physicsSteps, 3000u);
    EXPECT_EQ(hidden.physicsSteps, 3000u);
}
