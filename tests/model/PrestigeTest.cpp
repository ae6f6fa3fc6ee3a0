/*
 * Checks the prestige step: the multiples and the price at each level, the condition for taking
 * the step, and what it resets or keeps. commitPrestige is the centre: it tests the bank against
 * the price, raises the level, puts the factory back to its starting levels, may unlock a theme,
 * and reports the change through the hooks. Prices and incomes of the generators then follow from
 * the new level.
 */
#include "support/ModelTest.h"

#include <cmath>

namespace {

class PrestigeTest : public ModelTest {
protected:
    Components::prestige& prestige = Brain::prestige();
};

TEST_F(PrestigeTest, MultiplesAndPriceByLevel) {
    const struct {
        int level;
        double cost;
        double collect;
        double price;
    } cases[] = {
        {0, 1, 0.85, 1e22}, {1, 1e12, 7.225e11, 1e34}, {16, 1e192, 1e192 * 0.0631, 1e214}, {17, 1e192, 1e192 * 0.0536, 1e214},
    };
    for (const auto& c : cases) {
        prestige.setPrestigeLevel(c.level);
        EXPECT_NEAR(prestige.adjustedCostMultiple() / c.cost, 1.0, 1e-9) << c.level;
        // The collect factors are written to three digits, hence the wider tolerance.
        EXPECT_NEAR(prestige.adjustedCollectMultiple() / c.collect, 1.0, 0.01) << c.level;
        EXPECT_NEAR(prestige.getPrestigeCost() / c.price, 1.0, 1e-6) << c.level;
    }
}

TEST_F(PrestigeTest, ThePriceMustBeExceededStrictly) {
    Brain::world().setBank(Components::prestige::priceBase);
    EXPECT_FALSE(prestige.canPrestige());
    EXPECT_FALSE(prestige.commitPrestige());
    EXPECT_EQ(prestige.prestigeLevel(), 0);
    // The next double above the price is the smallest bank that is enough.
    Brain::world().setBank(std::nextafter(Components::prestige::priceBase, Utilities::maxMoney));
    EXPECT_TRUE(prestige.canPrestige());
}

TEST_F(PrestigeTest, TheFirstPrestigeResetsTheFactoryAndKeepsWhatOutlivesIt) {
    // Levels and amounts are first moved away from their starting values, since otherwise a field
    // that was not reset would go unnoticed.
    for (int tag = 0; tag < 13; ++tag) {
        setLevel(tag, 50);
    }
    auto& world = Brain::world();
    world.setGravityLevel(7);
    world.setPeriodLevel(9);
    Brain::grinder().setSizeLevel(4);
    Brain::grinder().setSpeedLevel(5);
    Brain::grinder().setTeethSizeLevel(6);
    Brain::grinder().setTeethCountLevel(7);
    Brain::hammer().setSpeedLevel(8);
    Brain::hammer().setHeightLevel(9);
    world.setBank(2e22);
    world.setCash(5);
    world.tempCash = 3;
    world.setIncomePerSecond(1e9);
    world.setGold(42);
    world.setLifetimeBank(3e22);
    world.temporaryIncomeStore = 11;
    Brain::boost().setGlobalMultiplier(2.5f);
    // Consumed by the new lucky ball countdown, 60 + 17 = 77.
    random->draws = {17};

    // The checks below mean nothing if the step was refused, so the test stops here in that case.
    ASSERT_TRUE(prestige.commitPrestige());

    EXPECT_EQ(prestige.prestigeLevel(), 1);
    EXPECT_EQ(world.easterEggIndex(), 5);
    // The new bank is the starting 200 times the cost multiple of 1e12.
    EXPECT_DOUBLE_EQ(world.bank(), 2e14);
    for (int tag = 0; tag < 13; ++tag) {
        EXPECT_EQ(Brain::sourceArray()[static_cast<std::size_t>(tag)]->ballLevel(), 0);
    }
    for (int level : {world.gravityLevel(), world.periodLevel(), Brain::grinder().sizeLevel(),
                      Brain::grinder().speedLevel(), Brain::grinder().teethSizeLevel(), Brain::grinder().teethCountLevel(),
                      Brain::hammer().speedLevel(), Brain::hammer().heightLevel()}) {
        EXPECT_EQ(level, 1);
    }
    EXPECT_EQ(world.cash(), 0);
    EXPECT_EQ(world.tempCash, 0);
    EXPECT_EQ(world.incomePerSecond(), 0);
    EXPECT_EQ(world.gold(), 42);
    EXPECT_EQ(world.lifetimeBank(), 3e22);
    EXPECT_EQ(world.temporaryIncomeStore, 11);
    EXPECT_EQ(Brain::boost().globalMultiplier(), 2.5f);
    EXPECT_EQ(Brain::luckyball().timeTillNextLuckyBall, 77.0f);

    // Comparing the whole list also proves that gravity was reported exactly once, with the value
    // that belongs to the reset level.
    EXPECT_EQ(hooks->gravities, std::vector<float>{world.calculateWorldGravity()});
    EXPECT_EQ(hooks->machineRebuilds, 1);
    EXPECT_EQ(hooks->tabRefreshes, 1);

    EXPECT_NEAR(Brain::sourceArray()[0]->getCostValue() / 1.585e13, 1.0, 0.001);
    // The price above was that of level zero; the income figure of 2.051 belongs to level one.
    setLevel(0, 1);
    EXPECT_NEAR(Brain::sourceArray()[0]->getCollectValue() / (2.051 * 7.225e11), 1.0, 0.001);
}

TEST_F(PrestigeTest, ThemesUnlockForTheFirstSixPrestigesOnly) {
    const struct {
        int levelBefore;
        int themeBefore;
        int themeAfter;
        // Read after the step, so it describes the following prestige: at level 5 one theme is
        // still to come, at level 6 none is.
        const char* infoAfter;
    } cases[] = {{0, 2, 5, "+Theme"}, {4, 0, 9, "+Theme"}, {5, 1, 10, "Boost"}, {6, 3, 3, "Boost"}};
    for (const auto& c : cases) {
        prestige.setPrestigeLevel(c.levelBefore);
        Brain::world().setEasterEggIndex(c.themeBefore);
        // Filled again for each row, because a prestige resets the bank.
        Brain::world().setBank(Utilities::maxMoney);
        ASSERT_TRUE(prestige.commitPrestige()) << c.levelBefore;
        EXPECT_EQ(Brain::world().easterEggIndex(), c.themeAfter) << c.levelBefore;
        EXPECT_EQ(prestige.getPrestigeInfo(), c.infoAfter) << c.levelBefore;
    }
}

TEST_F(PrestigeTest, TheLastLevelCannotBePassed) {
    prestige.setPrestigeLevel(Components::prestige::maxPrestigeLevel);
    // The bank is full, so it is the level that causes the refusal.
    Brain::world().setBank(Utilities::maxMoney);
    EXPECT_FALSE(prestige.canPrestige());
    EXPECT_FALSE(prestige.commitPrestige());
}

} // namespace
