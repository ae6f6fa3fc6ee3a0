/*
 * Exercises the money side of the game world: income from exiting balls flows into tempCash, then
 * into cash, then into the bank, while a second store feeds the averaged rate that pays for time
 * away. The tests set fields of the one world object directly, move a settable clock, run timer
 * ticks and compare the resulting sums. The balance checks count on a bank that starts at 200.
 * Several tests run a table of cases on shared state, so their loops first reset what the previous
 * case would otherwise carry over. Upgrades, themes, score and gold are checked on the same
 * object.
 */
#include "support/ModelTest.h"

#include <limits>

namespace {

using Type = Components::world::type;

class WorldTest : public ModelTest {
protected:
    // Refers to the model's own world, not a copy, so a field set here is what the other Brain
    // components see.
    Components::world& world = Brain::world();
    // Stays at the start time even after the clock moves, so expected stamps are written as now()
    // plus the seconds advanced. Stamps are 32-bit, hence the cast.
    std::int32_t now() const { return static_cast<std::int32_t>(startTime); }
};

TEST_F(WorldTest, AnExitingBallPaysItsGeneratorsValueTimesTheBoostsAndLuckyMultiples) {
    setLevel(0, 1);
    // Expectations are multiples of this value, so they hold whatever the generator is worth at
    // level 1.
    const double v = Brain::sourceArray()[0]->getCollectValue();
    const struct {
        const char* name;
        float globalMultiplier;
        bool doubleIncome;
        bool quad;
        bool octa;
        // Factor on the cash paid. Boosts multiply each other: x4 and x8 together give 32, and
        // double income with x4 gives 8.
        double cashFactor;
        // Factor on the store behind the average rate. It holds the permanent multiple and double
        // income but leaves out x4 and x8, which the idle calculation applies separately for the
        // time they ran; counting them here too would pay them twice.
        double averageFactor;
    } cases[] = {
        {"no boosts", 1.0f, false, false, false, 1, 1},
        {"permanent multiple", 1.5f, false, false, false, 1.5, 1.5},
        {"double income", 1.0f, true, false, false, 2, 2},
        {"x4", 1.0f, false, true, false, 4, 1},
        {"x8", 1.0f, false, false, true, 8, 1},
        {"x4 and x8", 1.0f, false, true, true, 32, 1},
        {"double income with x4", 1.0f, true, true, false, 8, 2},
    };
    for (const auto& c : cases) {
        world.tempCash = 0;
        world.temporaryIncomeStore = 0;
        Brain::boost().setGlobalMultiplier(c.globalMultiplier);
        // A boost counts as running while its end stamp lies ahead of the clock, so 100 seconds
        // ahead switches it on and 0 switches it off.
        Brain::boost().setDoubleIncomeEndTimeStamp(c.doubleIncome ? now() + 100 : 0);
        Brain::luckyball().setQuadIncomeEndTimeStamp(c.quad ? now() + 100 : 0);
        Brain::luckyball().setOctaIncomeEndTimeStamp(c.octa ? now() + 100 : 0);
        world.particleDidExit(0);
        EXPECT_DOUBLE_EQ(world.tempCash, v * c.cashFactor) << c.name;
        EXPECT_DOUBLE_EQ(world.temporaryIncomeStore, v * c.averageFactor) << c.name;
    }
}

TEST_F(WorldTest, CashReachesThePersistedTotalAtTheCashStepAndTheBankWhenGathered) {
    world.tempCash = 5;
    world.setCash(50);
    // The displayed cash includes what has not been persisted yet: 50 + 5 = 55.
    EXPECT_EQ(world.getCashValue(), 55);
    world.persistCash();
    EXPECT_EQ(world.cash(), 55);
    EXPECT_EQ(world.tempCash, 0);
    world.tempCash = 5;
    // Gathering also takes the unpersisted 5, so 55 + 5 = 60 leaves the cash and joins the
    // starting 200.
    world.convertCashToBank();
    EXPECT_EQ(world.cash(), 0);
    EXPECT_EQ(world.lifetimeBank(), 260);
    // The lifetime total rises at once, but the spendable bank gets there only through timer
    // ticks.
    runTicks(1.0);
    EXPECT_EQ(world.bank(), 260);
}

TEST_F(WorldTest, DoubledCashPaysTwiceWithFullConsentAndOneAndAHalfTimesOtherwise) {
    world.setCash(100);
    // With both consents given, 100 pays 200, taking the bank from 200 to 400. Without analytic
    // consent the same 100 pays 150, which makes 550.
    world.convertDoubleCashToBank();
    runTicks(1.0);
    EXPECT_EQ(world.bank(), 400);

    Brain::setAnalyticConsent(false);
    world.setCash(100);
    world.convertDoubleCashToBank();
    runTicks(1.0);
    EXPECT_EQ(world.bank(), 550);
}

TEST_F(WorldTest, AveragingKeepsThreeQuartersOfTheOldRateAndAddsAQuarterOfTheNew) {
    world.setIncomePerSecond(100);
    world.temporaryIncomeStore = 2000;
    clock->advance(10);
    // The new rate is 2000 / 10 = 200 a second, so the average becomes 0.75 * 100 + 0.25 * 200 =
    // 125. The store is emptied so that the same income is not averaged twice, and the stamp moves
    // to the current time.
    world.updateAverageIncome(10.0f);
    EXPECT_DOUBLE_EQ(world.incomePerSecond(), 125);
    EXPECT_EQ(world.temporaryIncomeStore, 0);
    EXPECT_EQ(world.lastTimeStamp(), now() + 10);
}

TEST_F(WorldTest, AveragingAnIncomeBeyondSinglePrecisionSaturates) {
    // 1e39 is above the largest float, about 3.4e38. The result must be the money ceiling, not
    // infinity, which would spoil later sums.
    world.temporaryIncomeStore = 1e39;
    world.updateAverageIncome(10.0f);
    EXPECT_EQ(world.incomePerSecond(), Utilities::maxMoney);
}

// One absence at 10 a second. The income is expected in the waiting sum if waits is true,
// otherwise directly in cash.
struct IdleCase {
    const char* name;
    // Signed and 64-bit; a negative value stands for a clock that was set back.
    std::int64_t secondsAway;
    bool waits;
    double income;
};

// The limit of 45 seconds is inclusive: 45 pays 450 straight to cash, while 46 holds 460 for
// collection. Three days are cut to 48 hours, so 172800 * 10 = 1728000.
TEST_F(WorldTest, IdleIncomeByLengthOfAbsence) {
    const IdleCase cases[] = {
        {"half a minute goes straight to cash", 30, false, 300},
        {"exactly 45 seconds goes straight to cash", 45, false, 450},
        {"46 seconds waits for collection", 46, true, 460},
        {"three days count 48 hours only", 3 * 86400, true, 1728000},
        {"a clock set back counts no time away", -1000, false, 0},
    };
    for (const auto& c : cases) {
        world.setCash(0);
        // Income still waiting would make even a short absence wait. Clearing the flag also starts
        // the sum afresh, as the 460 of one case is not part of the next case's 1728000.
        world.idleIncomeToCollect = false;
        world.setIncomePerSecond(10);
        world.setLastTimeStamp(now());
        clock->set(startTime + static_cast<double>(c.secondsAway));
        EXPECT_EQ(world.didResumeFromIdle(), c.waits) << c.name;
        EXPECT_EQ(world.canGetIdleIncomeToCollect(), c.waits) << c.name;
        EXPECT_DOUBLE_EQ(c.waits ? world.getIdleIncomeToCollect() : world.cash(), c.income) << c.name;
        // A clock set back must not turn into negative income.
        EXPECT_GE(world.cash(), 0) << c.name;
        // The stamp follows the clock even backwards; otherwise later absences would be measured
        // from a moment still to come.
        EXPECT_EQ(world.lastTimeStamp(), static_cast<std::int32_t>(startTime) + c.secondsAway) << c.name;
    }
}

// Once income is waiting, the 45-second limit no longer sends a short absence to cash. Five
// seconds after the first hour give 10 * 3605 = 36050, with cash still 0.
TEST_F(WorldTest, AnotherAbsenceAddsToTheIdleIncomeStillWaiting) {
    const struct {
        const char* name;
        int secondAbsence;
    } cases[] = {
        {"a few seconds", 5},
        {"exactly 45 seconds", 45},
        {"another hour", 3600},
    };
    for (const auto& c : cases) {
        world.idleIncomeToCollect = false;
        world.setCash(0);
        world.setIncomePerSecond(10);
        world.setLastTimeStamp(now());
        clock->set(startTime + 3600);
        ASSERT_TRUE(world.didResumeFromIdle()) << c.name;
        // The first resume has already moved the stamp, so the second one counts only these
        // seconds and not the hour again.
        clock->advance(c.secondAbsence);
        EXPECT_TRUE(world.didResumeFromIdle()) << c.name;
        EXPECT_TRUE(world.canGetIdleIncomeToCollect()) << c.name;
        EXPECT_DOUBLE_EQ(world.getIdleIncomeToCollect(), 10.0 * (3600 + c.secondAbsence)) << c.name;
        EXPECT_EQ(world.cash(), 0) << c.name;
    }
}

// The seconds away add up alongside the income: 10800 + 600 = 11400. Collecting sets them to 0,
// and the next 100 seconds count alone.
TEST_F(WorldTest, TheTimeAwayIsTheSumOfTheAbsencesSinceTheLastGather) {
    world.idleIncomeToCollect = false;
    world.setIncomePerSecond(10);
    world.setLastTimeStamp(now());
    clock->set(startTime + 3 * 3600);
    ASSERT_TRUE(world.didResumeFromIdle());
    EXPECT_EQ(world.waitingIdleSecondsAway(), 3 * 3600);
    clock->advance(600);
    ASSERT_TRUE(world.didResumeFromIdle());
    EXPECT_EQ(world.waitingIdleSecondsAway(), 3 * 3600 + 600) << "a second absence adds to the first";
    world.collectIdleIncome();
    EXPECT_EQ(world.waitingIdleSecondsAway(), 0);
    clock->advance(100);
    ASSERT_TRUE(world.didResumeFromIdle());
    EXPECT_EQ(world.waitingIdleSecondsAway(), 100) << "a gather starts the count again";
    world.collectIdleIncome();
    // The second argument carries the saved seconds, so that the restored income and its time away
    // stay together.
    world.restoreWaitingIdleIncome(5000, 7200);
    EXPECT_EQ(world.waitingIdleSecondsAway(), 7200) << "an earlier run's absence comes back with its income";
}

TEST_F(WorldTest, IdleIncomeOfAnEarlierRunWaitsAgainAndIsGatheredOnce) {
    // Restoring nothing must not offer a collection.
    world.restoreWaitingIdleIncome(0);
    EXPECT_FALSE(world.canGetIdleIncomeToCollect());
    world.restoreWaitingIdleIncome(240000);
    EXPECT_TRUE(world.canGetIdleIncomeToCollect());
    EXPECT_EQ(world.waitingIdleIncome(), 240000);
    world.collectIdleIncome();
    EXPECT_EQ(world.waitingIdleIncome(), 0);
}

TEST_F(WorldTest, IdleIncomeFromAnUnsetTimeStampGoesStraightToCash) {
    // With neither a stamp nor a rate there is nothing to collect, so resuming answers false.
    world.setLastTimeStamp(0);
    world.setIncomePerSecond(0);
    EXPECT_FALSE(world.didResumeFromIdle());
}

// Each boost counts only for the part of the 2000 seconds before its end. At 1 a second, x4 for
// 1000 seconds and nothing for the rest make 4000 + 1000 = 5000, a factor of 2.5; x8 for 500
// seconds makes 4000 + 1500 = 5500, a factor of 2.75. A boost that ended before leaving adds
// nothing and takes nothing away.
TEST_F(WorldTest, IdleIncomeAccountsForBoostsThatRanPartOfTheAbsence) {
    const std::int32_t last = now();
    const struct {
        const char* name;
        std::int32_t quadEnd;
        std::int32_t octaEnd;
        std::int32_t lastAdDouble;
        double factor;
    } cases[] = {
        {"x4 ended halfway", last + 1000, 0, 0, 2.5},
        {"x4 still running", last + 5000, 0, 0, 4},
        {"x8 ended a quarter of the way", 0, last + 500, 0, 2.75},
        {"x4 and x8 running", last + 5000, last + 5000, 0, 32},
        {"x4 ended before leaving", last - 1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        world.idleIncomeToCollect = false;
        world.setLastTimeStamp(last);
        world.setIncomePerSecond(1);
        Brain::luckyball().setQuadIncomeEndTimeStamp(c.quadEnd);
        Brain::luckyball().setOctaIncomeEndTimeStamp(c.octaEnd);
        Brain::boost().setTimeSinceLastAdDouble(c.lastAdDouble);
        clock->set(startTime + 2000);
        ASSERT_TRUE(world.didResumeFromIdle()) << c.name;
        EXPECT_DOUBLE_EQ(world.getIdleIncomeToCollect(), 2000 * c.factor) << c.name;
    }
}

// The result is 5400, the same as 3600 seconds at the full rate and 3600 at half of it. The
// averaged rate already contains double income, as the first test's averageFactor shows, so time
// without the boost has to be paid at less than that rate.
TEST_F(WorldTest, DoubleIncomeAdvertGivenAnHourBeforeATwoHourAbsenceHalvesItsBonus) {
    world.setLastTimeStamp(now());
    world.setIncomePerSecond(1);
    Brain::boost().setTimeSinceLastAdDouble(now() - 3600);
    clock->set(startTime + 7200);
    ASSERT_TRUE(world.didResumeFromIdle());
    EXPECT_DOUBLE_EQ(world.getIdleIncomeToCollect(), 7200 * 0.75);
}

TEST_F(WorldTest, CollectingIdleIncomeSinglyOrDoubled) {
    world.idleIncome = 1000;
    world.idleIncomeToCollect = true;
    world.collectIdleIncome();
    runTicks(1);
    EXPECT_EQ(world.bank(), 1200);
    EXPECT_FALSE(world.canGetIdleIncomeToCollect());
    EXPECT_EQ(world.idleIncome, 0);

    world.idleIncome = 1000;
    // The first half of a doubled collection leaves idleIncome in place because the second half
    // still needs the amount; only the remainder call clears it.
    world.collectHalfDoubleIdleIncome();
    EXPECT_EQ(world.idleIncome, 1000);
    // Without advertising consent the two calls together pay 1.5 times: 1200 + 1500 = 2700.
    Brain::setAdConsent(false);
    world.collectRemainderDoubleIdleIncome();
    runTicks(1);
    EXPECT_EQ(world.bank(), 2700);
    EXPECT_EQ(world.idleIncome, 0);
}

TEST_F(WorldTest, TheBankRunsUpOverTenTicks) {
    world.addToBank(1000);
    // The first of the ten steps is credited immediately: 200 + 100 = 300. The lifetime total
    // takes the full 1000 straight away.
    EXPECT_EQ(world.bank(), 300);
    EXPECT_EQ(world.lifetimeBank(), 1200);
    EXPECT_EQ(hooks->panelRefreshes, 1);
    EXPECT_TRUE(logged("AddToBank stopUpdate:False  stopUpdateAds:False"));
    runTicks(0.2);
    EXPECT_GT(world.bank(), 300);
    EXPECT_LT(world.bank(), 1200);
    runTicks(0.2);
    EXPECT_EQ(world.bank(), 1200);
    // Iterations counts the steps still to come, so 0 means the run has finished.
    EXPECT_EQ(bankTimer->iterations, 0);
}

TEST_F(WorldTest, AnOverlayPausesTheAnimationWhichGoesOnWhenThePauseEnds) {
    world.addToBank(1000);
    world.stopUpdate = true;
    runTicks(1.0);
    // Ticks pass while an overlay is open but credit nothing, so nine steps of 100 stay pending.
    EXPECT_EQ(world.bank(), 300);
    EXPECT_EQ(bankTimer->iterations, 9);

    world.addToBank(100);
    EXPECT_TRUE(logged("AddToBank stopUpdate:True  stopUpdateAds:False"));
    // A new addition first settles the 900 still pending, so no money is lost when the timer is
    // reused. Its own first step is held back by the pause, hence 1200 and not 1210.
    EXPECT_EQ(world.bank(), 1200);
    world.stopUpdate = false;
    runTicks(1.0);
    EXPECT_EQ(world.bank(), 1300) << "the top-up goes on from where it stopped";
    EXPECT_EQ(bankTimer->iterations, 0);
}

TEST_F(WorldTest, AFullScreenAdvertPausesTheAnimationFromTheStart) {
    world.stopUpdateAds = true;
    world.addToBank(1000);
    // Unlike an ordinary addition, not even the first step is paid while the advert flag is set;
    // only the lifetime total moves.
    EXPECT_EQ(world.bank(), 200);
    EXPECT_EQ(world.lifetimeBank(), 1200);
    // Pays the outstanding steps in one go without ticks, even though the advert flag is still
    // set.
    bankTimer->creditPendingTicks();
    EXPECT_EQ(world.bank(), 1200);
}

// Infinity cannot be split into ten steps, so both totals are set to the ceiling and no steps are
// left pending.
TEST_F(WorldTest, AnAdditionBeyondTheCeilingSetsTheBankToItAtOnce) {
    world.addToBank(std::numeric_limits<double>::infinity());
    EXPECT_EQ(world.bank(), Utilities::maxMoney);
    EXPECT_EQ(world.lifetimeBank(), Utilities::maxMoney);
    EXPECT_EQ(bankTimer->iterations, 0);
}

TEST_F(WorldTest, GravityAndProductionEffects) {
    const struct {
        int level;
        float multiple;
        double period;
    } cases[] = {{1, 9.8f, 5.0}, {2, 12.68f, 3.025}, {20, 64.56f, 0.570}};
    for (const auto& c : cases) {
        world.setGravityLevel(c.level);
        world.setPeriodLevel(c.level);
        EXPECT_NEAR(world.getGravityMultiple(), c.multiple, 0.01) << c.level;
        EXPECT_NEAR(world.getPeriod(), c.period, 0.001) << c.level;
    }
    world.setGravityLevel(1);
    // Gravity points down, so it is negative; at level 1 it is 9.8 * 1.125 = 11.025 in size.
    EXPECT_NEAR(world.calculateWorldGravity(), -11.025f, 1e-4);
}

TEST_F(WorldTest, UpgradePricesAtPrestigeZero) {
    const struct {
        Type option;
        int level;
        double price;
    } cases[] = {
        {Type::gravity, 1, 1000},      {Type::gravity, 2, 8.51e3},      {Type::gravity, 20, 4.68e20},
        {Type::ballPeriod, 1, 1200},   {Type::ballPeriod, 2, 1.09e4},   {Type::ballPeriod, 20, 2.09e21},
    };
    for (const auto& c : cases) {
        world.setGravityLevel(c.level);
        world.setPeriodLevel(c.level);
        // The listed prices are rounded to three digits, so the ratio is compared within half a
        // percent instead of the difference, which would be huge at level 20.
        EXPECT_NEAR(world.getCostValue(c.option) / c.price, 1.0, 0.005) << c.level;
    }
}

TEST_F(WorldTest, BuyingAnUpgradeTakesItsPriceAndStopsAtLevelTwenty) {
    // Exactly the price of the first gravity upgrade: an equal balance is enough to buy, while the
    // production upgrade at 1200 is refused.
    world.setBank(1000);
    EXPECT_TRUE(world.canBuy(Type::gravity));
    EXPECT_FALSE(world.canBuy(Type::ballPeriod));
    EXPECT_FALSE(world.buy(Type::ballPeriod));
    EXPECT_TRUE(world.buy(Type::gravity));
    EXPECT_EQ(world.bank(), 0);
    EXPECT_EQ(world.gravityLevel(), 2);

    world.setBank(Utilities::maxMoney);
    world.setGravityLevel(20);
    world.setPeriodLevel(20);
    for (Type option : {Type::gravity, Type::ballPeriod}) {
        EXPECT_TRUE(world.isMaxLevel(option));
        EXPECT_FALSE(world.canBuy(option));
        EXPECT_FALSE(world.buy(option));
    }
    // Refused purchases must not take money, even when the bank could pay.
    EXPECT_EQ(world.bank(), Utilities::maxMoney);
}

TEST_F(WorldTest, UpgradeTexts) {
    EXPECT_EQ(world.getUpgradeTitle(Type::gravity), "Gravity");
    EXPECT_EQ(world.getUpgradeTitle(Type::ballPeriod), "Production");
    EXPECT_EQ(world.getInfo(Type::gravity), "9.8g");
    EXPECT_EQ(world.getCostDisplay(Type::gravity), "$1.00K");
    world.setGravityLevel(2);
    world.setPeriodLevel(3);
    // The multiple of 12.68 is shown rounded to one decimal.
    EXPECT_EQ(world.getInfo(Type::gravity), "12.7g");
    EXPECT_EQ(world.getInfo(Type::ballPeriod), "Lv. 3");
}

TEST_F(WorldTest, ThemesCycleThroughThoseThePrestigeLevelUnlocked) {
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        seen.push_back(world.easterEggIndex());
        world.switchEasterEgg();
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 0}));

    Brain::prestige().setPrestigeLevel(6);
    // The six switches above went one past the wrap and left the index at 1, so it is put back to
    // 0 before counting up. At prestige 6 the cycle runs to 10 before it returns to 0.
    world.setEasterEggIndex(0);
    for (int expected = 1; expected <= 10; ++expected) {
        world.switchEasterEgg();
        EXPECT_EQ(world.easterEggIndex(), expected);
    }
    world.switchEasterEgg();
    EXPECT_EQ(world.easterEggIndex(), 0);
}

// The logarithm is to base 10 and the fraction is dropped: 200 gives 2301.03, so 2301. Totals
// below 1 would give a negative score, and 0 has no logarithm, so both count as 0.
TEST_F(WorldTest, LeaderboardScoreIsAThousandTimesTheLogOfLifetimeBank) {
    const struct {
        double lifetime;
        int score;
    } cases[] = {{200, 2301}, {1e6, 6000}, {0.5, 0}, {0, 0}, {Utilities::maxMoney, 308254}};
    for (const auto& c : cases) {
        world.setLifetimeBank(c.lifetime);
        EXPECT_EQ(world.getIndexFormattedForGameCenter(), c.score) << c.lifetime;
    }
}

TEST_F(WorldTest, GoldIsCountedInWholeUnits) {
    world.addToGold(7.9);
    EXPECT_EQ(world.getGoldValue(), 7);
    // Only the reading is cut to whole units; the stored gold keeps its fraction, so small gains
    // still add up.
    EXPECT_EQ(world.gold(), 7.9);
}

TEST_F(WorldTest, LeavingTheGameStampsTheTime) {
    clock->advance(123);
    world.appDidExit();
    // This stamp is the point from which the next absence is measured.
    EXPECT_EQ(world.lastTimeStamp(), now() + 123);
}

} // namespace
