/*
 * Drives the lucky ball through its cycle: a countdown run by update, the choice of a generator
 * and a reward kind, the tap that restarts the countdown, and the collection of the reward. Random
 * results are queued in random->draws before the call that consumes them, and time moves either
 * through ten-second update steps or through the manual clock. The cool-downs advance with update,
 * whereas the income multiples end at absolute time stamps, so the two need different ways of
 * passing time.
 */
#include "overlays/OverlayLucky.h"
#include "support/ModelTest.h"

namespace {

using LuckyType = Components::luckyball::type;

class LuckyballTest : public ModelTest {
protected:
    // Bound once the ModelTest base has been constructed and before SetUp runs.
    Components::luckyball& lucky = Brain::luckyball();
    // Reads the fixture's startTime and not the clock, so advancing the clock does not move it.
    std::int32_t now() const { return static_cast<std::int32_t>(startTime); }
    // Averaging steps until a lucky ball is due, or -1.
    int stepsUntilDue(int limit) {
        // Counts from one, so a ball that comes due in the first update returns 1.
        for (int step = 1; step <= limit; ++step) {
            lucky.update(10.0f);
            if (lucky.luckyBallIsAvailable) {
                return step;
            }
        }
        return -1;
    }
};

// With no generator unlocked, update leaves both the countdown and the gold cool-down as they
// were, even though 50 steps would have used up the 5 seconds many times over.
TEST_F(LuckyballTest, NoLuckyBallsBeforeTheFirstGeneratorIsBought) {
    lucky.timeTillNextLuckyBall = 5;
    EXPECT_EQ(stepsUntilDue(50), -1);
    EXPECT_EQ(lucky.timeTillNextLuckyBall, 5);
    EXPECT_EQ(lucky.timeSinceLastGold, 600);
}

TEST_F(LuckyballTest, TheFirstLuckyBallIsDueAtTheThirdToFifthStep) {
    // A wait need not be a multiple of ten, and the ball appears at the first step that uses it
    // up: 25 seconds take three steps and 45 seconds take five.
    const struct {
        double spread;
        double position;
        int step;
    } cases[] = {{0, 0, 3}, {0.25, 1, 3}, {0.5, 1, 4}, {1, 0.5, 4}, {1, 1, 5}};
    for (const auto& c : cases) {
        random->draws = {c.spread, c.position};
        lucky.start();
        EXPECT_GE(lucky.timeTillNextLuckyBall, 25);
        EXPECT_LE(lucky.timeTillNextLuckyBall, 45);
        // The previous row ended with a ball available, which would make stepsUntilDue return at
        // once.
        lucky.luckyBallIsAvailable = false;
        setLevel(0, 1);
        EXPECT_EQ(stepsUntilDue(10), c.step) << lucky.timeTillNextLuckyBall;
    }
}

// Seven steps bring 70 to exactly zero, and reaching zero must already count as due.
TEST_F(LuckyballTest, ACountdownOfWholeTensStillComesDue) {
    setLevel(0, 1);
    lucky.timeTillNextLuckyBall = 70;
    EXPECT_EQ(stepsUntilDue(20), 7);
}

TEST_F(LuckyballTest, ALuckyBallComesFromARandomUnlockedGenerator) {
    setLevel(0, 1);
    setLevel(4, 2);
    setLevel(9, 1);
    // The draw is a zero-based position among the unlocked generators 0, 4 and 9, not a generator
    // number, so 1 selects 4 and 2 selects 9.
    random->draws = {1};
    EXPECT_EQ(lucky.getLuckyNumber(), 4);
    random->draws = {2};
    EXPECT_EQ(lucky.getLuckyNumber(), 9);
}

TEST_F(LuckyballTest, ALostLuckyBallRestartsTheCountdown) {
    setLevel(0, 1);
    // A countdown already at zero means that a ball has come due earlier. While the factory still
    // holds it, nothing moves; once it is gone without a tap, the countdown is set to 10 and the
    // next step brings a new ball.
    lucky.timeTillNextLuckyBall = 0;
    hooks->luckyBallInFactory = true;
    lucky.update(10.0f);
    EXPECT_EQ(lucky.timeTillNextLuckyBall, 0) << "a lucky ball is still in the factory";
    hooks->luckyBallInFactory = false;
    lucky.update(10.0f);
    EXPECT_EQ(lucky.timeTillNextLuckyBall, 10);
    EXPECT_FALSE(lucky.luckyBallIsAvailable);
    lucky.update(10.0f);
    EXPECT_TRUE(lucky.luckyBallIsAvailable);
}

TEST_F(LuckyballTest, RewardKindsByCoolDownAndCoins) {
    // Gold is ready at 600 seconds and not at 599. When gold is ready its coin comes first, and a
    // 0 falls through to the multiples if they are ready, otherwise to cash. With the multiples
    // alone ready, one coin decides between cash and a multiple and a second between 8x and 4x.
    // With both ready, a lost gold coin leads straight to the 8x or 4x coin, so cash cannot come
    // up.
    const struct {
        bool goldReady;
        bool multipleReady;
        std::deque<double> coins;
        LuckyType result;
    } cases[] = {
        {false, false, {}, LuckyType::cash},
        {false, true, {0}, LuckyType::cash},
        {false, true, {1, 1}, LuckyType::multiple8},
        {false, true, {1, 0}, LuckyType::multiple4},
        {true, false, {1}, LuckyType::gold},
        {true, false, {0}, LuckyType::cash},
        {true, true, {1}, LuckyType::gold},
        {true, true, {0, 1}, LuckyType::multiple8},
        {true, true, {0, 0}, LuckyType::multiple4},
    };
    for (const auto& c : cases) {
        lucky.timeSinceLastGold = c.goldReady ? 600 : 599;
        lucky.timeSinceLastMultiple = c.multipleReady ? 600 : 0;
        random->draws = c.coins;
        lucky.chooseType();
        EXPECT_EQ(lucky.luckyBallType, c.result);
        EXPECT_TRUE(random->draws.empty()) << "coins drawn only where needed";
    }
}

TEST_F(LuckyballTest, AfterATappedGoldBallNoGoldComesForTenMinutes) {
    setLevel(0, 1);
    lucky.luckyBallType = LuckyType::gold;
    // The new wait is 60 seconds plus the draw, so 239 gives 299.
    random->draws = {239};
    lucky.luckyBallTapped();
    EXPECT_EQ(lucky.timeTillNextLuckyBall, 299);
    EXPECT_EQ(lucky.timeSinceLastGold, 0);
    // Longer than the 600 seconds stepped through below, so the countdown cannot run out in
    // between.
    lucky.timeTillNextLuckyBall = 1000;
    for (int step = 0; step < 59; ++step) {
        lucky.update(10.0f);
    }
    // After 59 steps the gold cool-down stands at 590, so these two coins go to the multiples. One
    // more step makes it 600 and a single coin gives gold again.
    random->draws = {1, 1};
    lucky.chooseType();
    EXPECT_EQ(lucky.luckyBallType, LuckyType::multiple8);
    lucky.update(10.0f);
    random->draws = {1};
    lucky.chooseType();
    EXPECT_EQ(lucky.luckyBallType, LuckyType::gold);
}

TEST_F(LuckyballTest, TappingResetsOnlyTheTappedKind) {
    lucky.luckyBallType = LuckyType::multiple4;
    lucky.luckyBallTapped();
    EXPECT_EQ(lucky.timeTillNextLuckyBall, 60);
    EXPECT_EQ(lucky.timeSinceLastMultiple, 0);
    EXPECT_EQ(lucky.timeSinceLastGold, 600);
    lucky.luckyBallType = LuckyType::cash;
    lucky.luckyBallTapped();
    EXPECT_EQ(lucky.timeSinceLastCash, 0);
}

TEST_F(LuckyballTest, RewardsAndMultiples) {
    lucky.luckyBallType = LuckyType::gold;
    lucky.collect();
    EXPECT_EQ(Brain::world().gold(), 7);
    EXPECT_TRUE(logged("collect()gold"));

    lucky.luckyBallType = LuckyType::multiple4;
    // A multiple that is still running is extended: 300 seconds left plus 900 gives 1200. One that
    // ended 50 seconds ago starts afresh from the present, giving 900 and not 850.
    lucky.setQuadIncomeEndTimeStamp(now() + 300);
    lucky.collect();
    EXPECT_EQ(lucky.quadIncomeEndTimeStamp(), now() + 1200);
    lucky.setQuadIncomeEndTimeStamp(now() - 50);
    lucky.collect();
    EXPECT_EQ(lucky.quadIncomeEndTimeStamp(), now() + 900);
    EXPECT_EQ(lucky.quadTimeLeftString(), "15:00");

    lucky.luckyBallType = LuckyType::multiple8;
    lucky.collect();
    EXPECT_EQ(lucky.octaIncomeEndTimeStamp(), now() + 300);
    EXPECT_EQ(lucky.octaTimeLeftString(), "05:00");
    EXPECT_TRUE(lucky.showQuad());
    EXPECT_TRUE(lucky.showOcta());
    EXPECT_EQ(lucky.activeMultiple(), 32);
    // The 8x ends exactly now and no longer counts, while the 4x has 600 seconds left, so the
    // product drops from 32 to 4.
    clock->advance(300);
    EXPECT_FALSE(lucky.showOcta());
    EXPECT_EQ(lucky.activeMultiple(), 4);

    lucky.luckyBallType = LuckyType::cash;
    // An hour at 2 per second is 7200. The 4x is still running here but does not raise this
    // reward.
    Brain::world().setIncomePerSecond(2);
    lucky.collect();
    EXPECT_EQ(Brain::world().lifetimeBank(), 200 + 7200);
}

TEST_F(LuckyballTest, OverlayTextsByKind) {
    const struct {
        LuckyType kind;
        const char* title;
        const char* info;
        PanelSprite image;
    } cases[] = {
        {LuckyType::gold, "Lucky Gold", "Watch an ad to get 7 gold!", PanelSprite::Gold1},
        {LuckyType::multiple4, "Lucky 4x", "Watch an ad to get a 15 minute 4x multiple!", PanelSprite::BoostsLightning},
        {LuckyType::multiple8, "Lucky 8x", "Watch an ad to get a 5 minute 8x multiple!", PanelSprite::BoostsLightning},
        {LuckyType::cash, "Lucky Cash", "Watch an ad to get an hour of fast cash!", PanelSprite::BoostsClock},
        {static_cast<LuckyType>(9), "Lucky Cash", "Watch an ad to get an hour of fast cash!", PanelSprite::BoostsClock},
    };
    for (const auto& c : cases) {
        lucky.luckyBallType = c.kind;
        EXPECT_EQ(lucky.getTitle(), c.title);
        EXPECT_EQ(lucky.getInfo(), c.info);
        EXPECT_EQ(OverlayLucky::getLuckyImage(lucky), c.image);
    }
}

} // namespace
